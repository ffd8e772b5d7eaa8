/*
 * Connects the menu's buttons to their windows, each with a flag that tells whether it is open.
 * Most toggles go through Flip or FlipOverMenu, which set the flag and start the animation; shop,
 * save and event level panels switch at once with the quick calls. The flag changes at the start
 * of a move, so other code reads it for the intent and showRunning or hideRunning for the motion.
 * Several toggles first ask CanNotToggle, or refuse to open while the field is loading.
 */
#include <string_view>

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"
#include "progression/event/QvEventManager.h"
#include "progression/lucky/QvLuckyTime.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "progression/shop/QvShopPurchase.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/leaderboard/LeaderboardManager.h"
#include "ui/sound/QvSettingsInfo.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr std::string_view kSaveDateFormat = "MM/dd/yyyy";

}  // namespace

// After the call the flag tells which way it went, so callers test it to do work for an opening
// only. With no panel it stays false.
void QvUIMainController::Flip(Handle<Node> panel, bool& open) {
    if (open) return Close(panel, open);
    // Whatever waits for this window would wait for ever if there were nothing to close.
    open = static_cast<bool>(panel);
    ShowMenu(panel);
}

// For windows that cover the menu: mainOpen is kept the opposite of the window's flag.
void QvUIMainController::FlipOverMenu(Handle<Node> panel, bool& open) {
    Flip(panel, open);
    mainOpen = !open;
}

// Can be called for a window that is closed already, as HideMenu ignores a panel that is not
// shown.
void QvUIMainController::Close(Handle<Node> panel, bool& open) {
    open = false;
    HideMenu(panel);
}

void QvUIMainController::ToggleWelcomeBack() {
    FlipOverMenu(welcomeBackWindow, welcomeBackOpen);
}

void QvUIMainController::ToggleLuckyTime() {
    if (CanNotToggle() || QvLuckyTime::Instance->lucktTimeAnimationRunning) return;
    FlipOverMenu(luckyTimeWindow, luckyTimeOpen);
    if (luckyTimeOpen) QvLuckyTime::Instance->SetUpLuckyTime();
}

void QvUIMainController::ToggleLuckyTimePopUp() {
    FlipOverMenu(lukcyTimePopup, luckyTimePopupOpen);
    if (luckyTimePopupOpen) QvLuckyTime::Instance->SetUpLuckyTime();
}

void QvUIMainController::ProfileToggle() {
    if (!CanNotToggle()) FlipOverMenu(profileWindow, profileOpen);
}

void QvUIMainController::LeaderboardToggle() {
    if (CanNotToggle()) return;
    FlipOverMenu(leaderBoardWindow, leaderboardOpen);
    if (!leaderboardOpen) return;
    ReportClick("leaderboard_open");
    const QvGameResources& player = *QvGameResources::Instance;
    LeaderboardManager::Instance->UpdateDataAmount(player.Stars(), player.LevelReached() + 2, player.PlayerName(),
                                                   player.FrameIndex(), player.AvatarIndex());
}

void QvUIMainController::MainToRewardToggle() {
    // While the field is loading, an open window may still be closed but a closed one may not be
    // opened. The settings follow the same rule.
    if (rewardsOpen || !loadingBricks) FlipOverMenu(dailyRewardWindow, rewardsOpen);
}

void QvUIMainController::ToggleLivesWindow() {
    if (livesWindowOpen) dontHideFader = gamePlayRunning;
    FlipOverMenu(livesWindow, livesWindowOpen);
}

void QvUIMainController::ToggleQuestWindow() {
    FlipOverMenu(questWindow, questWindowOpen);
}

void QvUIMainController::ToggleStickers() {
    FlipOverMenu(stickerWindow, stickersOpen);
}

void QvUIMainController::OpenDoubleChallenge() {
    const TimeSpan sinceLastOffer = DateTime::Now() - QvGameResources::Instance->DoubleRewardChallengeEndDate();
    // Only opens, and only once a full day has passed since the last offer ended. During an offer
    // the span is negative; 23 hours after its end Days() is 0 and the window stays shut, after 25
    // hours it is 1 and the window opens.
    if (!doubleChallengeOpen && sinceLastOffer.Days() >= 1) Flip(doubleChallengeRewardWindow, doubleChallengeOpen);
}

void QvUIMainController::CloseDoubleChallenge() {
    Close(doubleChallengeRewardWindow, doubleChallengeOpen);
}

void QvUIMainController::MainToEventNotifToggle() {
    FlipOverMenu(duelEventWindow, eventNotifOpen);
}

void QvUIMainController::RateUsToggle() {
    Flip(rateUsWindow, rateUsOpen);
    // Set on opening only. CheckToShowRateUsWindow reads it, so the request does not come back
    // when the pop-up queue starts over.
    if (rateUsOpen) rateUsShowed = true;
}

void QvUIMainController::MainToSettignsToggle() {
    if (CanNotToggle()) return;
    // In a level the settings belong to the grid, so closing them means going on with the game
    // rather than flipping the menu's window.
    if (gamePlayRunning && QvGrid::Instance && QvGrid::Instance->settingsOpen) return ContinueGameplay();
    if (settingsOpen || !loadingBricks) FlipOverMenu(settingsMenu, settingsOpen);
}

void QvUIMainController::MainToShopToggle() {
    // Three shops share this button. The one on the fail screen is asked first, then the one
    // inside a level, and only then is the menu's own shop flipped.
    if (failShopOpen) return FailToShop();
    if (QvGrid::Instance && QvGrid::Instance->shopOpen) {
        ContinueGameplay();
        QvMainScript::Instance->overlayCanvas->Show();
        return;
    }
    // Applies to opening alone: a shop that is open can be closed even while the field is loading.
    if (!shopOpen && (loadingBricks || !shopWindow)) return;
    shopOpen = !shopOpen;
    mainOpen = !shopOpen;
    if (!shopOpen) return QuickHideMenu(shopWindow);
    QuickShowMenu(shopWindow);
    // Each opening starts on the featured page, whatever page was left showing last time.
    ResetShopPosition();
}

void QvUIMainController::ResetShopPosition() {
    if (featureShop) featureShop->Show();
    if (boosterShop) boosterShop->Hide();
    if (skinsShop) skinsShop->Hide();
}

void QvUIMainController::ToggleAlienInvasionWindow() {
    FlipOverMenu(alienInvasionWindow, alienInvasionWindowOpen);
    // Tells CheckForMainMenuPopUps that the offer has been made. Without an active event the
    // window does not open from there, the flag stays false and the next queue checks again.
    if (alienInvasionWindowOpen) eventPopUpsShown = true;
}

void QvUIMainController::ToggleAlienInvasionLevel() {
    // The pop-up queue clears this flag itself before it calls here; otherwise its own request
    // would be refused.
    if (mainMenuPopupsRunning) return;
    if (alienInvasionLevelOpen) {
        QuickHideMenu(alienInvasionLevel);
    } else {
        // Asked on opening only, so a panel that is open can be closed without the unlock check.
        if (!QvEventManager::Instance->CheckIfLevelUnlocked(QvGameManager::LevelMode::AlienInvasionEvent)) return;
        QuickShowMenu(alienInvasionLevel);
    }
    alienInvasionLevelOpen = !alienInvasionLevelOpen;
    mainOpen = !alienInvasionLevelOpen;
}

void QvUIMainController::CloseLevelSetter() {
    if (!levelSetterOpen) return;
    Close(levelSetter, levelSetterOpen);
    QvGrid::Instance->setterOpen = false;
}

void QvUIMainController::CloseHelpBallWindow() {
    Close(helpBallsWindow, helpBallsWindowOpen);
}

void QvUIMainController::ClosePropGetter() {
    Close(propGetter, propGetterOpen);
}

void QvUIMainController::GiftToggle() {
    Flip(giftWindow, giftOpen);
    // The grid keeps a flag of its own, which must be cleared with the window. On the menu there
    // may be no grid.
    if (!giftOpen && QvGrid::Instance) QvGrid::Instance->giftOpen = false;
}

void QvUIMainController::PiggyBankToggle() {
    if (CanNotToggle()) return;
    FlipOverMenu(piggyBankWindow, piggyOpen);
    if (piggyOpen) QvPiggyBankController::Instance->SetUpPiggyBank();
}

void QvUIMainController::UfoPopUpToggle() {
    FlipOverMenu(ufoPopUp, ufoNotifOpen);
}

void QvUIMainController::SaveQuestionTrigger() {
    Log("Save Trigger opening");
    saveOpen = !saveOpen;
    if (!saveOpen) return QuickHideMenu(saveWindow);
    // The login window would otherwise stay open together with this one.
    if (loginOpen) Close(connectFb, loginOpen);
    SetCloudDateSave();
    SetLocalDateSave();
    QuickShowMenu(saveWindow);
}

void QvUIMainController::SetCloudDateSave() {
    cloudDate->text = DateTime::Today().ToString(kSaveDateFormat);
}

void QvUIMainController::SetLocalDateSave() {
    localDate->text = DateTime::Today().ToString(kSaveDateFormat);
}

void QvUIMainController::SendPopUpToggle(std::string_view text) {
    if (CanNotToggle()) return;
    // A second message does not replace the first: the box is closed and the new text is dropped.
    if (shopPopUpOpen) return CloseMessageBox();
    SendPopUp(text);
    shopPopUpOpen = true;
}

// The two purchase texts act as signals that choose a ready-made panel; other text is shown as it
// is. shopPopUpOpen is left to the caller, and SendPopUpToggle sets it after this returns.
void QvUIMainController::SendPopUp(std::string_view text) {
    const bool succeeded = text == kPurchaseSucceeded;
    const bool failed = text == kPurchaseFailed;
    // The shop shares this box, and may have left a notice of its own in it.
    QvShopPurchase::Instance->DisableAllNotifContent();
    // Exactly one of the three contents is switched on, so a result panel and a plain text do not
    // overlap.
    purchaseSucceedMenu->SetActive(succeeded);
    purchaseFailMenu->SetActive(failed);
    shopPopUpText->node().SetActive(!succeeded && !failed);
    if (succeeded) {
        UpdatePropsAmount();
    } else if (failed) {
        QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::negativeFeedback);
    } else {
        shopPopUpText->text = text;
    }
    ShowMenu(shopPopUpMenu);
}

void QvUIMainController::CloseMessageBox() {
    Close(shopPopUpMenu, shopPopUpOpen);
    shopPopUpText->node().Hide();
}

void QvUIMainController::ShowPurchasSuccessfulnotif() {
    // The lucky time window suppresses the notice, so a purchase made while it is open brings up
    // no box here.
    if (!luckyTimeOpen) SendPopUpToggle(kPurchaseSucceeded);
}

void QvUIMainController::LanguagesNotAvailable() {
    SendPopUpToggle("Not yet available!");
}

void QvUIMainController::SoundToggle() {
    QvSettingsInfo::Instance->ToggleSound();
}

void QvUIMainController::MusicToggle() {
    QvSettingsInfo::Instance->ToogleMusic();
}

void QvUIMainController::GoToPrivacyPolicy() {
    Services::Get().OpenPage(Services::Get().Config().PrivacyPage());
}

void QvUIMainController::OpenContactUs() {
    Services::Get().OpenPage(Services::Get().Config().ContactPage());
}

void QvUIMainController::QuitFunction() {
    Application::Quit();
}

}  // namespace sf
