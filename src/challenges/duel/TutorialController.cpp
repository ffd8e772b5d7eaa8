/*
 * Sets a duel up for its mode and begins it, with hints if the stored counts show no finished
 * match of that kind. `ChoosePongMode` starts the tutorial controller and then switches the
 * computer's paddle on or off. The hints advance with `finishTutorial`, which taps raise; after
 * them the countdown and the first serve begin.
 */
#include "challenges/duel/TutorialController.h"

#include <utility>

#include "challenges/duel/Ball.h"
#include "challenges/duel/DuelMode.h"
#include "challenges/duel/Paddles.h"
#include "challenges/duel/QVTimer.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"

namespace sf {
namespace {

constexpr float kSecondsAfterHints = 0.5f;
constexpr int kPaddleStep = 0;
constexpr int kPauseStep = 1;
constexpr int kLastStep = 2;

}  // namespace

void TutorialController::PlayTutorialvsAi() {
    if (DuelIsVsFriend()) return;
    const int played = Prefs::GetInt(DuelKey::kWins) + Prefs::GetInt(DuelKey::kLosses) + Prefs::GetInt(DuelKey::kTies);
    // The three totals grow when a match ends, so one that was left early still brings the hints
    // back next time.
    StartRoutine(Begin(played <= 0));
}

void TutorialController::PlayTutorialvsFriend() {
    if (DuelIsVsFriend()) StartRoutine(Begin(Prefs::GetInt(DuelKey::kVsFriend) == 0));
}

Routine TutorialController::Begin(bool withHints) {
    if (withHints) co_await ShowHints();
    // The digits run in a routine of their own while the serve waits out its delay, so the two
    // overlap.
    QVTimer::instance->StartTimer();
    co_await Ball::instance->WaitForStart();
}

Routine TutorialController::ShowHints() {
    tapArea->Show();
    // Every frame shows the step that the taps have reached. A button takes one tap a frame and the area goes at
    // the last step, so no count passes it.
    for (int shown = -1; finishTutorial != kLastStep;) {
        const int step = finishTutorial == kPauseStep ? kPauseStep : kPaddleStep;
        // `shown` takes the new step and yields the old one, so a step is set up just once. The
        // start value of -1 matches no step and makes the first pass show the paddle hints.
        if (std::exchange(shown, step) != step) ShowStep(step);
        co_await NextFrame();
    }
    pauseTutorial->Hide();
    tapArea->Hide();
    co_await Seconds(kSecondsAfterHints);
}

void TutorialController::ShowStep(int step) {
    if (step == kPauseStep) {
        player1Tutorial->Hide();
        player2Tutorial->Hide();
        pauseTutorial->Show();
        pausePointer->SetTrigger("pause");
        return;
    }
    player1Tutorial->Show();
    player1Pointer->SetTrigger("player1tutorial");
    if (!DuelIsVsFriend()) return;
    player2Tutorial->Show();
    player2Pointer->SetTrigger("player2tutorial");
}

void ChoosePongMode::OnStart() {
    if (DuelIsVsFriend()) {
        TutorialController::instance->PlayTutorialvsFriend();
        VsFriend();
    } else {
        TutorialController::instance->PlayTutorialvsAi();
        VsAI();
    }
}

void ChoosePongMode::SetComputer(bool plays) {
    // The top paddle has one master: either `AIBrick` runs, or `MultitouchControl` hands it to a
    // finger.
    SecondPlayerBrick->Get<AIBrick>()->SetEnabled(plays);
    MultitouchControl::instance->playsWithComputer = plays;
    // Not every way into the duel switches the second finger on.
    if (!plays) Input::SetMultiTouch(true);
}

}  // namespace sf
