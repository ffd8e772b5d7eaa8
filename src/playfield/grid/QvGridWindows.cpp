/*
 * Opens windows over a running level and resumes play when they close. An opening passes its
 * refusal test, then HoldGame saves the time scale and the click permission and freezes both, and
 * a flag records which window is open. ContinueGamePlay reads these flags to close the windows and
 * puts the saved state back.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "ui/QvUIMainController.h"

namespace sf {

bool QvGrid::WindowsRefused() const {
    return settingsOpen || helpOpen || packsOpen || gameFinished || boosterScript->animRunning ||
           boosterScript->boosterShade->ActiveSelf() || mainScript->startSign->ActiveSelf();
}

// Stricter than WindowsRefused, which is all that the shop asks: a second finger on the screen is
// enough to refuse.
bool QvGrid::PauseRefused() const {
    const QvUIMainController& ui = *QvUIMainController::Instance;
    return WindowsRefused() || ui.preLevelRunning || ui.CanNotToggle() || Input::Touches().size() > 1;
}

// A window over another shares what the first one saved.
void QvGrid::HoldGame() {
    if (Paused()) return;
    if (mainScript->Aiming()) mainScript->CancelAim();
    // Both values are saved before they are overwritten, or resuming would restore a frozen game.
    timeScaleKeeper = Time::Scale();
    clickKeeper = mainScript->canClick;
    Time::SetScale(0);
    ToggleClickables(false);
}

void QvGrid::PauseSettings() {
    OpenOverLevel(settingsOpen, QvUIMainController::Instance->gSettingsMenu);
}

// Returns true only if the window opened, so HelpWindow keeps its red dot after a refusal.
bool QvGrid::OpenOverLevel(bool& open, Handle<Node> window) {
    if (PauseRefused()) return false;
    // Comes before the flag is set, so that HoldGame sees the game as it was without this window.
    HoldGame();
    open = true;
    QvUIMainController::Instance->ShowMenu(window);
    return true;
}

void QvGrid::HelpWindow() {
    if (OpenOverLevel(helpOpen, QvUIMainController::Instance->helpWindow)) mainScript->questionRedDot->Hide();
}

void QvGrid::PacksWindow() {
    OpenOverLevel(packsOpen, QvUIMainController::Instance->packsWindow);
}

void QvGrid::ShopSettings() {
    // A second call while the shop is open would hide the banner and show the store again, so it
    // stops here.
    if (shopOpen || WindowsRefused()) return;
    QvUIMainController& ui = *QvUIMainController::Instance;
    Log("dosli dovde");
    HoldGame();
    shopOpen = true;
    QV_AdMob_Manager::instance->ADS_HideBannerAd(Location::LevelsBegin);
    mainScript->overlayCanvas->Hide();
    ui.ShowStoreOverLevel(true);
    ui.TurnOnMenu(QvUIMainController::kStoreTab);
}

void QvGrid::ContinueGamePlay() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (setterOpen) ui.ShowMenu(ui.levelSetter);
    if (giftOpen) ui.GiftToggle();
    // With nothing on hold there is no saved state to restore, and only the shop window is hidden.
    if (!Paused()) {
        ui.QuickHideMenu(ui.shopWindow);
        return;
    }

    QV_AdMob_Manager::instance->ADS_ShowAd(Location::LevelsBegin, AdType::Banner);
    Time::SetScale(timeScaleKeeper);
    ui.gamePlayRunning = true;
    // Several windows may be open at once, so each flag is tested and cleared by itself.
    if (std::exchange(settingsOpen, false)) ui.HideMenu(ui.gSettingsMenu);
    if (std::exchange(helpOpen, false)) ui.HideMenu(ui.helpWindow);
    if (std::exchange(packsOpen, false)) ui.HideMenu(ui.packsWindow);
    if (std::exchange(shopOpen, false)) ui.ShowStoreOverLevel(false);
    ui.gSettignsPopUp->Hide();
    mainScript->overlayCanvas->Show();
    mainScript->collider->SetEnabled(true);
    // The next shot may have been allowed in the very frame in which the window opened.
    mainScript->canClick = mainScript->canClick || clickKeeper;
}

void QvGrid::ToggleClickables(bool state) {
    mainScript->canClick = state;
    mainScript->collider->SetEnabled(state);
}

}  // namespace sf
