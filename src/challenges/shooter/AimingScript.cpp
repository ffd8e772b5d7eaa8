/*
 * Turns a press, drag and release into a volley of balls. EnableShoot starts Aim, which waits for
 * OnPress, follows the pointer and hands over to StartVolley; Fire then sends the pool's balls one
 * by one and the launch ball last. The volley ends when BottomCatch has counted ballsAmount balls,
 * or when ReturnBalls calls them back. Until canShoot is set, EnableShoot does nothing, so a game
 * must unblock shooting before it arms a shot.
 */
#include "challenges/shooter/AimingScript.h"

#include <utility>
#include <vector>

#include "challenges/shooter/BottomCatch.h"
#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"
#include "playfield/tutorial/QvTutorialTZ.h"

namespace sf {
namespace {

constexpr float kStrayDistance = 2;
constexpr float kSecondsPerSpeedStep = 5;
constexpr float kReturnSeconds = 0.5f;

bool TutorialOpen() {
    return QvTutorialTZ::Instance && QvTutorialTZ::Instance->smallTutorialOpen;
}

}  // namespace

void AimingScript::OnStart() {
    returnButton->Hide();
    FillPool();
    EnableShoot();
}

// The launch ball is not part of the refill, so a ballsAmount of 100 makes 99 pool balls.
void AimingScript::FillPool() {
    for (const Handle<Node> ball : ballsDepositeHolder->Children()) {
        if (ball != mainBall) Destroy(ball);
    }
    for (int i = 1; i < ballsAmount; ++i) Instantiate(ballSample, *ballsDepositeHolder);
}

// The press is just recorded here; Aim picks it up. A second finger is ignored.
void AimingScript::OnPress() {
    if (canClick && canShoot && Input::Touches().size() <= 1) mouseIsDown = true;
}

void AimingScript::EnableShoot() {
    if (!canShoot || !mainBall) return;
    ShowCount(ballsAmount);
    textCanvas->Show();
    armed_ = canClick = true;
    Restart(aim_, Aim());
}

// isShooting stays as it is, so BottomCatch can still end a volley whose balls are in the air.
void AimingScript::DisableShot() {
    ShowCount(0);
    StopAllRoutines();
    preview.Hide();
    armed_ = canClick = false;
}

void AimingScript::CancelAim() {
    aim_.Stop();
    // Set here as well because EnableShoot returns early while shooting is blocked.
    canClick = true;
    preview.Hide();
    EnableShoot();
}

void AimingScript::ResetSpeed() {
    speedUp_.Stop();
    Time::SetScale(1);
}

void AimingScript::ShowCount(int balls) {
    ballsText->SetNumber(balls);
    if (mainBall) textCanvas->SetWorldPosition(mainBall->WorldPosition());
}

// Only the height counts: the pointer may leave the touch area sideways without ending the aim.
bool AimingScript::PointerStrayed() const {
    const Rect area = touchArea->node().WorldRect();
    const float y = Input::PointerInWorld().y;
    return y < area.min.y - kStrayDistance || y > area.max.y + kStrayDistance;
}

Routine AimingScript::Aim() {
    shootStart = mainBall->WorldPosition();
    preview.startPointBall->SetWorldPosition(shootStart);
    // Recall grounds the children of ballSpawnHolder, so the launch ball has to be among them.
    mainBall->SetParent(*ballSpawnHolder, Keep::World);

    co_await Until([this] { return mouseIsDown; });
    // Clearing mouseIsDown keeps this press from starting the next aim at once.
    armed_ = canClick = mouseIsDown = false;

    while (Input::PointerHeld()) {
        preview.Cast(AimRotation(Input::PointerInWorld() - shootStart));
        preview.Draw();
        preview.ballLine2->SetActive(showBounce);
        if (PointerStrayed() || TutorialOpen()) co_return CancelAim();
        co_await NextFrame();
    }
    preview.Hide();
    StartVolley();
}

void AimingScript::StartVolley() {
    // An empty firstBall tells BottomCatch to keep the next lander as launch ball, so both resets
    // must come before a ball leaves.
    bottomScript->ballCounter = 0;
    bottomScript->firstBall = nullptr;
    Time::SetScale(1);
    if (!skipSpeedingUpBall) Restart(speedUp_, SpeedUp());
    returnButton->Show();
    isShooting = true;
    Restart(volley_, Fire(preview.Direction() * speed));
    _shoot();
}

// An early lander becomes the next launch ball while this one is still waiting for its turn.
Routine AimingScript::Fire(Vec2 velocity) {
    const Handle<Node> launchBall = mainBall;
    // With ballsAmount 100, left runs from 98 to 0 and sends 99 pool balls; with 1 the loop is
    // skipped and the launch ball leaves at once.
    for (int left = ballsAmount - 2; left >= 0; --left) {
        Node& ball = ballsDepositeHolder->Child(0);
        ball.SetWorldPosition(shootStart);
        ball.SetParent(*ballSpawnHolder, Keep::World);
        Launch(ball, velocity);
        ballsText->SetNumber(left);
        // The float keeps the division from truncating: 10 balls a second wait 0.1, where integers
        // would give 0.
        co_await Seconds(1.0f / shootFrequency);
    }
    textCanvas->Hide();
    Launch(*launchBall, velocity);
}

// Long volleys speed up so that the player is not kept waiting.
Routine AimingScript::SpeedUp() {
    for (const int scale : {2, 3}) {
        co_await Seconds(kSecondsPerSpeedStep);
        Time::SetScale(scale);
        Log("Speed changed to {}", scale);
    }
}

void AimingScript::ReturnBalls() {
    Log("return clicked");
    // isShooting is tested first, so a click between volleys does not use up the one recall.
    if (!isShooting || std::exchange(returnClicked, true)) return;
    volley_.Stop();
    // Balls still rolling home would otherwise be moved and counted while Recall flies them back.
    bottomScript->StopAllRoutines();
    // With this cleared, BottomCatch::RoundFinished returns early and its event does not follow
    // the recall's own.
    isShooting = false;
    StartRoutine(Recall());
}

Routine AimingScript::Recall() {
    // Home is below or above the current launch ball, at launch height: a ball at x 1.5 and a
    // start at y -4 give (1.5, -4).
    const Vec2 home{mainBall ? mainBall->WorldPosition().x : shootStart.x, shootStart.y};
    if (mainBall) mainBall->SetWorldPosition(home);

    std::vector<std::pair<Handle<Node>, Vec2>> flights;
    for (const Handle<Node> ball : ballSpawnHolder->Children()) {
        Ground(*ball);
        if (ball != mainBall) flights.emplace_back(ball, ball->WorldPosition());
    }
    co_await Tween(flights.empty() ? 0 : kReturnSeconds, [&](float t) {
        for (const auto& [ball, from] : flights) ball->SetWorldPosition(Lerp(from, home, t));
    });
    // The pool is inactive, so the balls join it after the flight, not before.
    for (const auto& [ball, from] : flights) ball->SetParent(*ballsDepositeHolder, Keep::World);
    _roundFinished();
}

void AimingScript::ReturnSnake() {
    _roundFinishedSnake();
    returnButton->Hide();
}

void AimingScript::ReturnCoins() {
    After(kReturnSeconds, [] { _roundFinishedCoin(); });
}

}  // namespace sf
