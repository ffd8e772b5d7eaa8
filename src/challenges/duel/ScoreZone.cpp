/*
 * Handles a conceded goal in sequence: bars in, markers and score, a pause, then the dialog or the
 * next serve.
 */
#include "challenges/duel/ScoreZone.h"

#include "challenges/duel/Ball.h"
#include "challenges/duel/QVTimer.h"
#include "challenges/duel/ScoreManager.h"
#include "platform/scene/Node.h"

namespace sf {
namespace {

constexpr int kGoalsToLose = 4;
constexpr float kMarkerShownSeconds = 1;

}  // namespace

Routine ScoreZone::ScoreWait() {
    if (ball->roundCnt == 0) co_return;
    co_await scoreManager->MoveLifeBarUp();

    // Both sides' goals use up the same rounds. The count of 6 makes the first slot 5, so each
    // marker list needs six entries.
    const int slot = --ball->roundCnt;
    lifes.at(slot)->Show();
    opositBar->Xlifes.at(slot)->Show();
    ++score;
    co_await RealSeconds(kMarkerShownSeconds);
    StartRoutine(scoreManager->MoveLifeBarDown());

    // Four conceded goals decide the match early; six rounds shared 3 to 3 end it as a tie.
    if (ball->roundCnt == 0 || score == kGoalsToLose) {
        scoreManager->CheckWhoWin();
        finish = true;
        co_return;
    }
    StartRoutine(ball->WaitForStart());
    ball->ResetBall();
    timerCount->count = 0;
    timerCount->StartTimer();
}

}  // namespace sf
