/*
 * Turns one press of the back key into one step back. `TurnOffCurrentMenu` walks a fixed list of
 * open flags, and the first that is set decides which window closes; the order of the checks is
 * therefore the order of the layers. With no window open, the press pauses a running level through
 * `QvGrid`. The grid may be absent, so each use of it is guarded.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "ui/QvUIMainController.h"
#include "ui/card/QvProfile.h"

namespace sf {
namespace {

/// False when it was not open.
bool CloseSubWindow(Handle<Node> sheet) {
    // The result tells the caller whether this press has been used up, so that the window beneath
    // stays open.
    if (!sheet->Active()) return false;
    sheet->Hide();
    return true;
}

}  // namespace

void QvUIMainController::TurnOffCurrentMenu() {
    // The press is dropped, not kept for later, while the save question waits, a window is moving,
    // the loading cover shows or an advert is up.
    if (saveOpen || CanNotToggle() || shortLoading->Active() || QV_AdMob_Manager::IsAdOnScreen()) return;
    const Handle<QvGrid> grid = QvGrid::Instance;

    if (shopPopUpOpen) return CloseMessageBox();
    if (welcomeBackOpen) return ToggleWelcomeBack();
    if (luckyTimeOpen) return ToggleLuckyTime();
    // With the editor open, the first press hides the editor and the second closes the profile
    // window.
    if (profileOpen && CloseSubWindow(QvProfile::Instance->submenuPopup)) return;
    if (profileOpen) return ProfileToggle();
    if (leaderboardOpen) return LeaderboardToggle();
    if (rewardsOpen) return MainToRewardToggle();
    if (livesWindowOpen) return ToggleLivesWindow();
    if (piggyOpen) return PiggyBankToggle();
    if (luckyTimePopupOpen) return ToggleLuckyTimePopUp();
    if (ufoNotifOpen) return UfoPopUpToggle();
    // The store's own way out also brings the level's display back.
    if (failShopOpen || (grid && grid->shopOpen)) return MainToShopToggle();
    if (grid && (grid->settingsOpen || grid->helpOpen || grid->packsOpen)) return ContinueGameplay();
    if (winOpen) return MainToWinToggle();
    if (questWindowOpen) return ToggleQuestWindow();
    if (stickersOpen) return ToggleStickers();
    if (doubleChallengeOpen) return CloseDoubleChallenge();
    if (failOpen) return MainTFailToggle();
    if (eventNotifOpen) return MainToEventNotifToggle();
    if (rateUsOpen) return RateUsToggle();
    if (settingsOpen) return MainToSettignsToggle();
    if (shopOpen) return MainToShopToggle();
    if (alienInvasionWindowOpen) return ToggleAlienInvasionWindow();
    if (alienInvasionLevelOpen) return ToggleAlienInvasionLevel();
    if (levelSetterOpen && CloseSubWindow(levelSetterPropPreview)) return;
    if (levelSetterOpen) return CloseLevelSetter();
    // These two hold something for the player, and wait for an answer.
    if (propGetterOpen || giftOpen) return;
    if (helpBallsWindowOpen) return CloseHelpBallWindow();
    // Reached only when none of the flags above claimed the press; outside a level it does
    // nothing.
    if (gamePlayRunning) GamePlayPause();
}

void QvUIMainController::GamePlayPause() {
    if (QvGrid::Instance) QvGrid::Instance->PauseSettings();
}

void QvUIMainController::ContinueGameplay() {
    if (QvGrid::Instance) QvGrid::Instance->ContinueGamePlay();
}

void QvUIMainController::OpenHelp() {
    if (QvGrid::Instance) QvGrid::Instance->HelpWindow();
}

}  // namespace sf
