/*
 * Keeps the clock, the single ball and the ending of the snake game. A shot sets ballFlying; a
 * hit, a recall or a landing goes through BottomCatch::RoundFinished, whose event calls BallStop
 * and clears it. GameOver may come from the countdown or from the grid once the snake is empty,
 * and it waits for that flag before it scores.
 */
#include "challenges/snake/MGSnakeController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "challenges/framework/MinigameController.h"
#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/BottomCatch.h"
#include "challenges/shooter/ChallengeBall.h"
#include "challenges/snake/MGSnakeGrid.h"
#include "challenges/snake/MGSnakeSegment.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr int kWarningSeconds = 4;

}  // namespace

void MGSnakeController::OnStart() {
    MGSnakeSegment::_segmentDestroyed.Add(*this, &MGSnakeController::TailDestroyed);
    MGSnakeSegment::_segmentHit.Add(*this, &MGSnakeController::ResetBall);
    AimingScript::_roundFinishedSnake.Add(*this, &MGSnakeController::ResetBall);
    AimingScript::_shoot.Add(*this, &MGSnakeController::ShotFired);
    BottomCatch::_roundFinished.Add(*this, &MGSnakeController::BallStop);
    ShowScore();
    timerTextSeconds->text = fmt::format("{}", MinigameController::Instance->snake_Time);
    timerTextMilliseconds->text = "00";
}

bool MGSnakeController::Beaten() const {
    return grid->snakeLength() == 0;
}

void MGSnakeController::ResetBall() {
    // A ball recalled before it has touched anything is not on record yet.
    Node& ball = grid->launchedBall ? *grid->launchedBall : *mainScript->mainBall;
    Ground(ball);
    ball.SetWorldPosition(startBallPos);
    // Ends the shot only while isShooting is set, so a second hit in the same shot merely puts the
    // ball back again.
    BottomCatch::Instance->RoundFinished();
}

void MGSnakeController::BallStop() {
    ballFlying = false;
    mainScript->ResetSpeed();
    mainScript->returnButton->Hide();
    mainScript->canClick = true;
}

Routine MGSnakeController::GameTimerCRTN() {
    const float limit = MinigameController::Instance->snake_Time;
    for (_elapsed = 0; _elapsed < limit;) {
        _elapsed += Time::Delta();
        // The last frame can pass the limit, which is why ShowTimeLeft cuts negative values to
        // zero.
        ShowTimeLeft(limit - _elapsed);
        co_await NextFrame();
    }
    GameOver();
}

void MGSnakeController::ShowTimeLeft(float seconds) {
    // Rounded to hundredths before splitting, so 4.256 shows 4 and 26, while 4.996 becomes 5 and
    // 00 and is not yet a warning.
    const auto [whole, hundredths] = std::div(static_cast<int>(std::lrint(std::max(seconds, 0.0f) * 100)), 100);
    const bool warning = whole <= kWarningSeconds;
    if (warning) TryPulse(whole);
    for (const Handle<Label> label : {timerTextSeconds, timerTextColon, timerTextMilliseconds}) {
        label->style.colour = warning ? warningColour : calmColour;
    }
    timerTextSeconds->SetNumber(whole);
    timerTextMilliseconds->SetNumber(hundredths);
}

void MGSnakeController::TryPulse(int sec) {
    // Called every frame of the warning; a frame with the same whole second as the last one stops
    // here.
    if (std::exchange(lastSeconds, sec) == sec) return;
    timerAnim->SetTrigger("Pulse");
    Log("pulse");
}

Routine MGSnakeController::GameOverCRTN() {
    // The countdown can run out while the ending already waits for the ball, so later calls leave
    // at once.
    if (std::exchange(_isGameOver, true)) co_return;
    mainScript->BlockShooting();
    mainScript->DisableShot();
    // Drops an aim in progress; since shooting is blocked, no new one is armed.
    mainScript->CancelAim();
    co_await While([this] { return ballFlying; });

    StopAllRoutines();
    grid->StopAllRoutines();
    // Replaces the points added along the way: 20 segments with 6 left score 14.
    _score = MinigameController::Instance->snake_noOfSegments - grid->snakeLength();
    Log("Game over; Score is: {}", _score);
    ShooterGame::GameOver();
}

}  // namespace sf
