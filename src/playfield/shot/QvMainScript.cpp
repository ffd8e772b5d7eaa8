/*
 * Runs the turn from the start sign to the last launched ball. LevelStart leads through
 * EnableShooting to EnableShoot, which starts the Aim routine; a released aim calls
 * ShootCoroutineStart, which opens a stream for the main aim and more for the mirror and triple
 * powers. The streams draw on one pool and one globalShootCounter, and openStreams_ tells which of
 * them ends last. When the balls are back, the floor calls EnableShoot for the next turn.
 */
#include "playfield/QvMainScript.h"

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGrid.h"
#include "playfield/shot/QvBottomEdge.h"
#include "playfield/tutorial/QvTutorialTZ.h"

namespace sf {
namespace {

constexpr float kStartSignSeconds = 1;
constexpr float kSecondsBetweenBalls = 0.05f;
constexpr float kSecondsPerSpeedStep = 5;

}  // namespace

void QvMainScript::OnCreate() {
    if (!Instance) Instance = this;
}

void QvMainScript::OnStart() {
    ShowBallCount();
}

void QvMainScript::LevelStart() {
    mainBall->SetWorldPosition(ballStart);
    Restart(start_, EnableShooting());
}

Routine QvMainScript::EnableShooting() {
    co_await EndOfFrame();
    gridScript->SetUpObjects();
    Time::SetScale(1);
    startSign->Show();
    // The boosters cannot be scrolled while the start sign is up.
    boostersScroll->horizontal = false;
    co_await Seconds(kStartSignSeconds);

    boostersScroll->horizontal = true;
    startSign->Hide();
    QvTutorialTZ::Instance->CheckForBoosterTutorial();
    Time::SetScale(1);
    EnableShoot();
}

void QvMainScript::EnableShoot() {
    // Balls won are created before the exchange clears their number. With 50 balls and 3 extra the
    // count becomes 53, and a repeated call, as after a cancelled aim, adds none.
    GenerateMoreBalls(extraBallsAmount);
    ballsAmount += std::exchange(extraBallsAmount, 0);
    textCanvas->Show();
    ShowBallCount();

    // Must come before the flag is set, because StopAimCrt clears coroutineStarted, and without
    // that flag ReadyForShot refuses every press.
    StopAimCrt();
    coroutineStarted = true;
    aim = StartRoutine(Aim());
}

void QvMainScript::ShootCoroutineStart() {
    // The last turn's first ball is now the launch ball. Left set, it would be ignored on landing,
    // and the others would fly to the old gathering point.
    bottomScript->firstBall = nullptr;
    Time::SetScale(1);
    returnButton->Show();
    boosterHolder->Hide();
    isShooting = true;
    gridScript->CheckBricksPoorShot();

    globalShootCounter = openStreams_ = 0;
    // Remembers the launch ball's body now, since mainBall changes as soon as another ball lands,
    // possibly before the streams end.
    rigidbody2D = mainBall->Get<Body>();
    shoot = StartRoutine(ShootBalls(mainAim.Direction() * speed));
    if (mirror) shootMirror = StartRoutine(ShootBallsMirror(mirrorAim.Direction() * speed));
    if (!tripleBallsPower) return;
    shootSecondBall = StartRoutine(
        ShootTripleBalls(secondAim.Origin(), secondBallsText, SecondBallCanvas, secondAim.Direction() * speed));
    shootThirdBall = StartRoutine(
        ShootTripleBalls(thirdAim.Origin(), thirdBallsText, ThirdBallCanvas, thirdAim.Direction() * speed));
}

Routine QvMainScript::ShootBalls(Vec2 velocity) {
    Restart(speedCoroutine, ChangeSpeed());
    co_await Stream(mainAim.Origin(), velocity, ballsText, BallsPerLaunchPoint(), textCanvas);
}

Routine QvMainScript::ShootBallsMirror(Vec2 velocity) {
    // The mirror stream starts at the main launch point and writes the same label; only its
    // direction differs.
    return Stream(mainAim.Origin(), velocity, ballsText, ballsAmount, textCanvas);
}

Routine QvMainScript::ShootTripleBalls(Vec2 start, Handle<Label> label, Handle<Node> labelCanvas, Vec2 velocity) {
    return Stream(start, velocity, label, BallsPerLaunchPoint(), labelCanvas);
}

// The streams of a volley share the pool. The last of them to end sends the launch ball after the others.
Routine QvMainScript::Stream(Vec2 start, Vec2 velocity, Handle<Label> label, int count, Handle<Node> labelCanvas) {
    Log("ShootStartedFromMainScript");
    ++openStreams_;
    // Timed from the start, so that uneven frames do not add up to gaps.
    const double begun = Time::Elapsed();
    // The launch ball is held back: 10 balls mean 9 launches here, shared by all streams. With a
    // single ball the loop does not run.
    for (int shot = 1; globalShootCounter < ballsAmount - 1; ++shot) {
        Shoot(start, velocity);
        ++globalShootCounter;
        // Counts this stream's pool balls: with 10, the first shot leaves 8. Under the triple
        // power one stream can make 10 launches for a share of 10, which would show -1 without the
        // lower bound.
        label->SetNumber(std::max(count - shot - 1, 0));
        co_await Seconds(static_cast<float>(begun + shot * kSecondsBetweenBalls - Time::Elapsed()));
    }
    labelCanvas->Hide();
    // Of three streams, the first two to finish leave here, with 2 and then 1 still open.
    if (--openStreams_ > 0) co_return;

    PoolExtraLaunchBalls();
    if (rigidbody2D) rigidbody2D->velocity = velocity;
}

void QvMainScript::Shoot(Vec2 start, Vec2 velocity) {
    // Under the triple power 10 balls become 30, of which 27 are in the pool and 3 at the launch
    // points. The streams need 29, so the second and third launch balls go into the pool for the
    // final two shots.
    if (ballsDepositeHolder->ChildCount() == 0) PoolExtraLaunchBalls();
    Node& ball = ballsDepositeHolder->Child(0);
    ball.SetWorldPosition(start);
    // The move to this folder puts the ball in play: the turn cannot end until it has left again
    // or is the only one there.
    ball.SetParent(*ballSpawnFolder, Keep::World);
    ball.Get<Body>()->velocity = velocity;
}

// Long volleys speed up so that the player is not kept waiting.
Routine QvMainScript::ChangeSpeed() {
    for (const int scale : {2, 3}) {
        co_await Seconds(kSecondsPerSpeedStep);
        SetSpeed(scale);
        Log("Speed changed to {}", scale);
    }
}

void QvMainScript::ResetSpeed() {
    // Stopped first, or a waiting step would raise the speed again after the reset.
    speedCoroutine.Stop();
    SetSpeed(1);
}

// Under a window the game stays held, and takes the new speed when it goes on.
void QvMainScript::SetSpeed(float scale) {
    if (gridScript->Paused()) {
        gridScript->timeScaleKeeper = scale;
    } else {
        Time::SetScale(scale);
    }
}

// Halts aiming, the launches and the flights to the gathering point. Balls already in play keep
// their velocity, and the speed steps go on.
void QvMainScript::StopVolley() {
    StopAimCrt();
    for (RoutineHandle* stream : {&shoot, &shootMirror, &shootSecondBall, &shootThirdBall}) stream->Stop();
    bottomScript->StopAllRoutines();
}

void QvMainScript::StopCoroutines() {
    StopVolley();
    StopAllRoutines();
    // EnableShooting may have been stopped during its wait, before it could hide the sign.
    startSign->Hide();
}

void QvMainScript::CheckBrickFirstTime(std::string_view key) {
    if (Prefs::MarkOnce(key)) questionRedDot->Show();
}

}  // namespace sf
