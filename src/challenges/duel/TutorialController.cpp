#include "challenges/duel/TutorialController.h"

#include "challenges/duel/Ball.h"
#include "challenges/duel/DuelMode.h"
#include "challenges/duel/Paddles.h"
#include "challenges/duel/QVTimer.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"

namespace sf {
namespace {

constexpr float kSecondsAfterHints = 0.5f;

}  // namespace

void TutorialController::PlayTutorialvsAi() {
    if (DuelIsVsFriend()) return;
    const int played = Prefs::GetInt(DuelKey::kWins) + Prefs::GetInt(DuelKey::kLosses) + Prefs::GetInt(DuelKey::kTies);
    StartRoutine(Begin(played <= 0));
}

void TutorialController::PlayTutorialvsFriend() {
    if (DuelIsVsFriend()) StartRoutine(Begin(Prefs::GetInt(DuelKey::kVsFriend) == 0));
}

Routine TutorialController::Begin(bool withHints) {
    if (withHints) co_await ShowHints();
    QVTimer::instance->StartTimer();
    co_await Ball::instance->WaitForStart();
}

Routine TutorialController::ShowHints() {
    tapArea->Show();
    player1Tutorial->Show();
    player1Pointer->SetTrigger("player1tutorial");
    if (DuelIsVsFriend()) {
        player2Tutorial->Show();
        player2Pointer->SetTrigger("player2tutorial");
    }
    co_await Until([&] { return finishTutorial >= 1; });

    player1Tutorial->Hide();
    player2Tutorial->Hide();
    pauseTutorial->Show();
    pausePointer->SetTrigger("pause");
    co_await Until([&] { return finishTutorial >= 2; });

    pauseTutorial->Hide();
    tapArea->Hide();
    co_await Seconds(kSecondsAfterHints);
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
    SecondPlayerBrick->Get<AIBrick>()->SetEnabled(plays);
    MultitouchControl::instance->playsWithComputer = plays;
    // Not every way into the duel switches the second finger on.
    if (!plays) Input::SetMultiTouch(true);
}

}  // namespace sf
