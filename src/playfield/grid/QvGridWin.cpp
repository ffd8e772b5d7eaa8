/*
 * Carries a won level from the last brick to the win window. StartWin empties the field and starts
 * GameWon, which records the progress, waits for the star award, pays the coins and shows the
 * pop-ups one after another before the window opens. thisRoundMoney holds the sum to pay and is
 * not changed by paying, so the doubling reward can credit the same sum again.
 */
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/LevelReports.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/gifts/QvGiftManager.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/event/QvEventManager.h"
#include "progression/lucky/QvLuckyTime.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "ui/QvUIMainController.h"
#include "ui/map/QvLevelTest.h"
#include "ui/sound/QvAudioController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

/// The star award adds its prize to the level's coins two frames after it starts.
constexpr int kFramesForStarAward = 3;
constexpr int kCoinChallengeLevel = 29;
constexpr float kSecondsPerCountedCoin = 0.03f;

Routine AnnounceCoinChallenge() {
    // The level has to match exactly, so a player who is past it is not told any more.
    if (QvGameResources::Instance->LevelReached() != kCoinChallengeLevel || Prefs::HasKey("coinLastPlayed")) co_return;
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.UfoPopUpToggle();
    co_await ui.WaitForWindow(&QvUIMainController::ufoNotifOpen);
}

Routine OfferLuckyTime() {
    QvGameResources& resources = *QvGameResources::Instance;
    // With unlockAtLevel at 10, a level reached of 9 is enough.
    const bool unlocked = resources.LevelReached() + 1 >= QvLuckyTime::Instance->unlockAtLevel;
    // An end date still ahead means that a lucky time is running, and no second one is offered.
    if (!unlocked || resources.LuckTimeEndDate() >= DateTime::Now()) co_return;
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.ToggleLuckyTimePopUp();
    co_await ui.WaitForWindow(&QvUIMainController::luckyTimePopupOpen);
    QvLuckyTime::Instance->SetUpLuckyTime();
}

}  // namespace

void QvGrid::StartWin() {
    Log("GameWon nema move");
    // The handle is kept so that StopTurn can end the win sequence when another level starts.
    winCrt_ = StartRoutine(GameWon());
    Log("WON");
    // From here on FeedTopRow brings in no further rows.
    won = true;
    DeleteAllObjectsOnScene();
    mainScript->EnableShoot();
}

void QvGrid::GameWonCheat() {
    // The stars are set first, then the win takes the same path as a played one.
    QvScore::Instance->starNum = 3;
    StartWin();
}

Routine QvGrid::GameWon() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    QvGameResources& resources = *QvGameResources::Instance;
    QvBricksUI& panel = *QvBricksUI::Instance;
    const bool regular = QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal;

    mainScript->canClick = false;
    // Makes MoveDownBlocks return at once and silences late warnings.
    gameFinished = true;
    QvGiftManager::Instance->StopGiftCrt();
    warning->Hide();
    QvAudioController::Instance->audioSource->Pause();
    QvShatterfieldSoundFx::Instance->PlayEffectAfter(QvShatterfieldSoundFx::Instance->win, 0);
    firework->Play();
    co_await NextFrame();

    // The event opens at a later level than its last one, so in play only a regular win raises this.
    if (levelCounter > resources.LevelReached()) resources.SetLevelReached(levelCounter);
    panel.PlayGameWinAnimation();
    mainScript->ResetSpeed();
    QvEventManager::Instance->UnlockEvent();
    ReportLevelWon(levelCounter);
    panel.levelNameWin->text = LevelName();
    panel.ActivateStar();
    // PayLevelCoins reads thisRoundMoney below; without these frames the star prize would be
    // missing from the payment.
    for (int frame = 0; frame < kFramesForStarAward; ++frame) co_await NextFrame();

    // An award that these stars have earned is paid now, or quitting from the win window would lose it.
    if (!regular) QvEventManager::Instance->UpdateEventStats(false);
    if (ui.notFirstLoad) resources.SetUpScene();
    QvLevelTest::Instance->SetStarsOnLevelsPreview();
    ui.doubleCoinsWinButton->interactable = true;
    // Paid and saved before the pop-ups, so that leaving during one of them does not cost the
    // coins.
    PayLevelCoins();
    if (regular) co_await QvPiggyBankController::Instance->ShowPiggyAfterLevel();
    co_await AnnounceCoinChallenge();
    co_await OfferLuckyTime();

    ui.ShowMenu(ui.winWindow);
    ui.gSettignsPopUp->Hide();
    // CloseEndWindows hides the window only if this flag is set.
    ui.winOpen = true;
    QvLevelTest::Instance->UnlockLevels();
}

void QvGrid::PayLevelCoins() {
    QvBricksUI& panel = *QvBricksUI::Instance;
    panel.giveMoney->SetActive(thisRoundMoney > 0);
    panel.noMoney->SetActive(thisRoundMoney <= 0);
    panel.giveMoneyAmount->text = fmt::format("+{}", thisRoundMoney);
    CreditLevelCoins();
}

void QvGrid::CreditLevelCoins() {
    QvGameResources& resources = *QvGameResources::Instance;
    // A negative sum takes nothing away. With 100 coins and 40 earned the balance is 140, and 180
    // after doubling.
    resources.SetCoins(resources.Coins() + std::max(thisRoundMoney, 0));
    mainScript->coinAmountCorner->SetNumber(resources.Coins());
    XmlSaver::Save();
}

// The credit is saved before the count starts, so stopping the animation affects only the text.
// Disabling the button keeps the reward to one use per win.
void QvGrid::DoubleEarnedMoneyReward() {
    CreditLevelCoins();
    Component::Restart(UpdateEarnedCoinsCrt, UpdateEarnedCoins());
    QvUIMainController::Instance->doubleCoinsWinButton->interactable = false;
}

Routine QvGrid::UpdateEarnedCoins() {
    // For 40 coins it counts from 41 to 80, about 1.2 seconds; for 0 the loop does not run.
    for (int shown = thisRoundMoney + 1; shown <= 2 * thisRoundMoney; ++shown) {
        co_await Seconds(kSecondsPerCountedCoin);
        QvBricksUI::Instance->giveMoneyAmount->text = fmt::format("+{}", shown);
    }
}

}  // namespace sf
