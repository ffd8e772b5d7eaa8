/*
 * Ends a duel: compares the goals, fills in the finish dialog, stores the new totals and has
 * `UISettings` open the dialog. The totals are read from the settings at the start, raised in
 * memory and written back one at a time. It also slides the two score bars, which `ScoreZone`
 * requests around each goal.
 */
#include "challenges/duel/ScoreManager.h"

#include <string>

#include "challenges/duel/DuelMode.h"
#include "challenges/duel/ScoreZone.h"
#include "challenges/duel/UISettings.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"

namespace sf {
namespace {

constexpr float kBarTravel = 2;

}  // namespace

void ScoreManager::OnStart() {
    // These must be loaded before a match is decided, since the raised values overwrite the stored
    // ones.
    player1SumWins = Prefs::GetInt(DuelKey::kWins);
    player1SumLosses = Prefs::GetInt(DuelKey::kLosses);
    player1SumTies = Prefs::GetInt(DuelKey::kTies);
    alreadyPlayedVsFriend = Prefs::GetInt(DuelKey::kVsFriend);
}

Routine ScoreManager::MoveLifeBarUp() {
    return SlideBars(kBarTravel);
}

Routine ScoreManager::MoveLifeBarDown() {
    return SlideBars(-kBarTravel);
}

Routine ScoreManager::SlideBars(float inward) {
    // The targets are fixed before the tween, from where the bars stand. Each frame then blends
    // from the current position, not from the starting one, so at a share of 0.5 a bar covers half
    // of what is left.
    const Vec2 bottomTarget = bars[0]->Position() + Vec2{0, inward};
    const Vec2 topTarget = bars[1]->Position() - Vec2{0, inward};
    co_await Tween(duration, [&](float t) {
        bars[0]->SetPosition(Lerp(bars[0]->Position(), bottomTarget, t));
        bars[1]->SetPosition(Lerp(bars[1]->Position(), topTarget, t));
    });
}

void ScoreManager::CheckWhoWin() {
    // A zone counts the goals it has conceded, so the upper zone's score is player 1's. With 4
    // above and 2 below, player 1 leads by 2.
    const int lead = scoreZoneUp->score - scoreZoneDown->score;
    FinishPongDialog& dialog = *FinishPongDialog::Instance;
    dialog.shade->Show();
    (lead < 0 ? dialog.astronautLoser : dialog.astronautWinnner)->Show();
    dialog.vsFriend->SetActive(DuelIsVsFriend());
    dialog.vsAI->SetActive(!DuelIsVsFriend());
    if (DuelIsVsFriend()) {
        FinishVsFriend(lead);
    } else {
        FinishVsComputer(lead);
    }
    // Comes last, when the texts and numbers are in place.
    UISettings::Instance->ScaleFinishDialogue();
}

void ScoreManager::FinishVsComputer(int lead) {
    std::string& title = FinishPongDialog::Instance->Title->text;
    if (lead > 0) {
        // Raised before it is stored, so the setting and the number that the dialog shows agree.
        Prefs::SetInt(DuelKey::kWins, ++player1SumWins);
        title = "You Win!";
    } else if (lead < 0) {
        Prefs::SetInt(DuelKey::kLosses, ++player1SumLosses);
        title = "You Lose!";
    } else {
        Prefs::SetInt(DuelKey::kTies, ++player1SumTies);
        title = "Tie!";
    }
    // Only a loss offers a retry; a tie goes on like a win.
    OfferRetry(lead < 0);
    SetScorevsAi();
}

void ScoreManager::FinishVsFriend(int lead) {
    // Counts finished matches, whoever won; the tutorial gives its hints while this is 0.
    Prefs::SetInt(DuelKey::kVsFriend, ++alreadyPlayedVsFriend);
    FinishPongDialog::Instance->Title->text = lead == 0 ? "Tie!" : lead > 0 ? "Player 1 Wins!" : "Player 2 Wins!";
    activeNextutton();
    SetPlayersScore();
}

void ScoreManager::SetScorevsAi() {
    FinishPongDialog& dialog = *FinishPongDialog::Instance;
    dialog.Player1SumWins->SetNumber(player1SumWins);
    dialog.Player1SumLosses->SetNumber(player1SumLosses);
    dialog.Player1SumTies->SetNumber(player1SumTies);
}

void ScoreManager::SetPlayersScore() {
    FinishPongDialog::Instance->Player1Socre->SetNumber(scoreZoneUp->score);
    FinishPongDialog::Instance->Player2Socre->SetNumber(scoreZoneDown->score);
}

void ScoreManager::OfferRetry(bool retry) {
    FinishPongDialog::Instance->retryText->SetActive(retry);
    FinishPongDialog::Instance->nextText->SetActive(!retry);
}

}  // namespace sf
