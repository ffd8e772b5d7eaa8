/*
 * Takes the player from the map into a level, through restarts and the store, and back to the map.
 * On the way in, the menu is hidden and the level's index goes into `QvGrid` before play begins.
 * The win, fail and pause exits each close their own window and meet in `ReturnToMap`, which
 * leaves clearing the field to `ResetField`, a routine that runs over more than one frame. The
 * window flags, `mainOpen` and the grid's `settingsOpen` tell these steps where the player stands.
 */
#include "platform/Engine.h"
#include "playfield/LevelReports.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/QvUIMainController.h"
#include "ui/controller/MenuAdverts.h"
#include "ui/sound/QvAudioController.h"

namespace sf {
namespace {

/// Leaving from the pause window stays free of adverts for one level more.
constexpr int kLastLevelLeftFreely = MenuAdverts::kLastFreeLevel + 1;

void ResumeMusic() {
    QvAudioController& music = *QvAudioController::Instance;
    // A track in the middle of a change counts as silent, so `PlayWait` is called even while the
    // source still plays.
    const bool silent = !music.audioSource->IsPlaying() || music.musicChanging;
    if (QvGameResources::Instance->Music() && silent) music.PlayWait();
}

}  // namespace

void QvUIMainController::CloseLevelStartGame(int levelIndex) {
    // The level is checked first; when it is refused, `MayDepart` isn't even asked.
    if (!QvGrid::Instance->CheckLevel(levelIndex) || !MayDepart()) return;
    LeaveMenuForLevel(levelIndex);
    BeginGameplay();
}

void QvUIMainController::CloseLevelStartAIELevel(int levelIndex) {
    if (!MayDepart()) return;
    LeaveMenuForLevel(levelIndex);
    MenuAdverts::Show(Location::LevelsBegin, AdType::Banner);
    ResumeMusic();
    gamePlayRunning = true;
}

void QvUIMainController::LeaveMenuForLevel(int levelIndex) {
    ShowMenuScreen(false);
    testLevelsOpen = false;
    // `StartLevelFromMenu` takes no level, so the index must be in place before `BeginGameplay`
    // calls it.
    QvGrid::Instance->levelCounter = levelIndex;
    QvAudioController::Instance->VolumeDown();
    canChangeBall = false;
}

void QvUIMainController::BeginGameplay() {
    MenuAdverts::ShowBanner();
    ResumeMusic();
    QvGrid::Instance->StartLevelFromMenu();
    testLevelsOpen = false;
    gamePlayRunning = true;
}

void QvUIMainController::RestartLevel() {
    QvGrid& grid = *QvGrid::Instance;
    if (!failOpen && !grid.settingsOpen) return;
    // From the pause window the restart itself costs a life.
    const int livesNeeded = failOpen ? 1 : 2;
    // With one life left, a restart from the fail window goes ahead, but one from the pause window
    // opens the lives window instead, since paying for it would leave none for the new attempt.
    // Infinite lives waive the test.
    if (QvGameResources::Instance->Lives() < livesNeeded && !QvLifeManager::Instance->isInfinite) {
        dontHideFader = true;
        ToggleLivesWindow();
        return;
    }

    dontHideFader = false;
    if (failOpen) {
        Close(failWindow, failOpen);
        QvMainScript::Instance->SetLaunchBallSolid(true);
        grid.Restart();
    } else {
        // Giving up a running level counts as losing it, so the loss is recorded and the life
        // taken before the field starts again.
        QvGameManager::Instance->LeveLost(grid.levelCounter);
        QvLifeManager::Instance->LoseLife();
        grid.ContinueGamePlay();
        grid.RestartFromSettings();
        MenuAdverts::ShowInterstitial(Location::LevelRestart);
    }
    QvMainScript::Instance->ResetSpeed();
}

void QvUIMainController::MainToWinToggle() {
    MenuAdverts::ShowInterstitial(Location::LevelEndMainMenu);
    Close(winWindow, winOpen);
    ReturnToMap();
}

void QvUIMainController::MainTFailToggle() {
    QvBricksUI& end = *QvBricksUI::Instance;
    // Stopped first, so that the countdown can't run out during the exit and charge for the same
    // failure again.
    end.StopContinueCountown();
    // One failure costs one life: an offer that ran out has taken it already.
    if (!end.failurePaid) QvLifeManager::Instance->LoseLife();
    MenuAdverts::ShowInterstitial(Location::LevelEndMainMenu);
    Close(failWindow, failOpen);
    ReturnToMap();
}

void QvUIMainController::MainToGSettingsToggle() {
    QvGrid& grid = *QvGrid::Instance;
    // Without this test, a press that arrives after the pause window has closed would cost another
    // life.
    if (!grid.settingsOpen) return;
    QvLifeManager::Instance->LoseLife();
    if (gSettignsPopUp) gSettignsPopUp->Hide();
    MenuAdverts::ShowInterstitial(Location::LevelEndMainMenu, kLastLevelLeftFreely);
    Close(gSettingsMenu, grid.settingsOpen);
    ReturnToMap();
    ReportLevelFinish(grid.levelCounter, "leave");
}

void QvUIMainController::ReturnToMap() {
    StartRoutine(OpenModePanel());
    ResetSceneAndLevelChoose();
    mainOpen = true;
    QvAudioController::Instance->StartMainTheme(true);
}

void QvUIMainController::ResetSceneAndLevelChoose() {
    MenuAdverts::HideBanner();
    StartRoutine(ResetField());
}

Routine QvUIMainController::ResetField() {
    QvMainScript::Instance->ResetSpeed();
    shortLoading->Show();
    // Gives the loading cover a frame to appear before the field is emptied behind it.
    co_await NextFrame();

    QvGrid& grid = *QvGrid::Instance;
    QvMainScript& shots = *QvMainScript::Instance;
    // The shot's routines end before the bricks are deleted, so that none goes on working with
    // objects that are gone.
    shots.StopCoroutines();
    grid.DeleteAllObjectsBricks();
    if (mainOpen) StartRoutine(OpenModePanel());
    mainOpen = false;
    canChangeBall = true;
    testLevelsOpen = true;
    shots.overlayCanvas->Hide();
    shots.returnButton->Hide();
    shots.isShooting = false;
    grid.settingsOpen = false;
    grid.warning->Hide();
    QvScore::Instance->ResetMessageInfo();
    co_await WaitForLevelLoad();
}

void QvUIMainController::FailToShop() {
    // The two flags swap, so exactly one is set after each call: the first call leads from the
    // fail window to the store, the next one back.
    failShopOpen = !failShopOpen;
    failOpen = !failShopOpen;
    ShowStoreOverLevel(failShopOpen);
    if (failShopOpen) {
        HideMenu(failWindow);
        TurnOnMenu(kStoreTab);
        // Coming back with at least `kContinuePrice` coins continues the level at once, without
        // showing the fail window again; with fewer, the window returns.
        ResetShopPosition();
    } else if (QvGameResources::Instance->Coins() >= QvBricksUI::kContinuePrice) {
        QvBricksUI::Instance->ContinueForPrice();
    } else {
        ShowMenu(failWindow);
    }
}

// The tab bar goes while the store is up, so the player can't switch to another tab in the middle
// of a level.
void QvUIMainController::ShowStoreOverLevel(bool shown) {
    ShowMenuScreen(shown);
    gameShopX->SetActive(shown);
    gameShopHide->SetActive(!shown);
    menuBar->SetActive(!shown);
}

}  // namespace sf
