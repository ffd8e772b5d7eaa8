/*
 * Starts, restarts and leaves levels on one shared grid. A start runs through SetLevel, which
 * loads the level and hands over to PrepareLevel; that stops what the last turn left running,
 * resets the round's counters, builds the field and freezes time for the opening pop-ups. Leaving
 * runs through DeleteAllObjectsBricks, which stops the turn in the same way before it empties the
 * cells. The steps share levelCounter, so it has to be set before they run.
 */
#include "platform/Engine.h"
#include "playfield/LevelReports.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/boosters/QvBooster.h"
#include "playfield/gifts/QvGiftManager.h"
#include "playfield/props/QvLevelSetter.h"
#include "playfield/shot/QvBottomEdge.h"
#include "profile/QvGameResources.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvAudioController.h"

namespace sf {
namespace {

/// Restarts show an advert once more levels than this index are done.
constexpr int kAdvertFreeRestarts = 6;

}  // namespace

// The counter starts at zero, so 0 reads "Level 1".
std::string QvGrid::LevelName() const {
    return fmt::format("Level {}", levelCounter + 1);
}

void QvGrid::StartLevelFromMenu() {
    SetLevel(levelCounter);
    ReportLevelStarted(levelCounter);
}

void QvGrid::SetLevel(int levelNum) {
    levelCounter = levelNum;
    GetCurrentLevel();
    if (mainScript->powerBall) mainScript->PowerBallOff();
    mainScript->EndVolleyPowers();
    mainScript->ballsAmount = currentLevel.startBallsAmount;
    PrepareLevel();
}

// Plays whatever currentLevel already holds, as GetCurrentLevel is not called here. The money flag
// is set last because PrepareLevel may write it from BestStars.
void QvGrid::SetAIELevel(int levelNum) {
    levelCounter = levelNum;
    mainScript->ballsAmount = currentLevel.startBallsAmount;
    PrepareLevel();
    giveMoneyAtTheEnd = QvGameResources::Instance->StarsAmounScore().at(levelNum) == 0;
}

void QvGrid::PrepareLevel() {
    QvMainScript& main = *mainScript;
    // Routines stop before the flags are reset, since one that still ran could set them again.
    StopTurn();
    won = gameFinished = warningPlayed = false;
    addCounter = animationCounters = thisRoundMoney = 0;
    main.bricksAmount = main.extraBallsAmount = main.extraCoins = 0;
    QvPiggyBankController::Instance->thisRoundPiggyMoney = 0;
    // A best of 0 stars sets the flag and 1 or more clears it; without a value it stays as it was.
    if (const std::optional<int> best = BestStars()) giveMoneyAtTheEnd = best == 0;

    QvLevelSetter::Instance->generatingSetterProps = true;
    QvLevelSetter::Instance->ClearMiniature();
    GenerateGrid();
    main.ClearBallsDeposite();
    QvScore::Instance->ResetStars();
    boosterScript->CheckBoosterAvailability();

    main.levelNum->text = LevelName();
    main.coinAmountCorner->SetNumber(QvGameResources::Instance->Coins());
    main.textCanvas->Hide();
    main.questionRedDot->Hide();
    main.overlayCanvas->Show();
    Time::SetScale(0);
    QvUIMainController::Instance->BeforeStartPopUps();
}

// Nothing that was under way may reach into the next level.
void QvGrid::StopTurn() {
    QvMainScript& main = *mainScript;
    // A pending enableShootCrt_ could otherwise declare a loss, and a pending winCrt_ open the win
    // window, over the new level.
    for (RoutineHandle* routine : {&movedownCrt, &enableShootCrt_, &sweepCrt_, &winCrt_, &UpdateEarnedCoinsCrt}) {
        routine->Stop();
    }
    boosterScript->AbandonLevel();
    main.StopCoroutines();
    main.ResetLaunchBall();
    main.isShooting = main.canClick = false;
    main.collider->SetEnabled(true);
    main.returnButton->Hide();
    main.boosterHolder->Show();
    firework->Stop();
    firework->Clear();
    // The debris of the last blasts must not fly over the next field.
    ParticleEffect::ClearDetachedInWorld();
    for (const Handle<Node> effect : {warning, lastRowParticle, lastRowParticle2, lastRowParticle3}) effect->Hide();
}

void QvGrid::CloseEndWindows() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    // The exchange clears each flag as it reads it, so a second call hides nothing.
    if (std::exchange(ui.winOpen, false)) ui.HideMenu(mainScript->WinMenu);
    if (std::exchange(ui.failOpen, false)) ui.HideMenu(mainScript->FailMenu);
}

void QvGrid::PlayNextLevel() {
    ++levelCounter;
    ReplayLevel();
}

void QvGrid::ReplayLevel() {
    CloseEndWindows();
    StartLevelFromMenu();
}

void QvGrid::Restart() {
    QvGameManager::Instance->LeveLost(levelCounter);
    QvScore::Instance->TurnOfCurrentMessages();
    ReplayLevel();
}

void QvGrid::RestartFromSettings() {
    // While the start sign is still up, the field is kept as it was set up.
    if (!mainScript->startSign->ActiveSelf()) {
        DeleteAllObjectsBricks();
        SetLevel(levelCounter);
    }
    if (QvGameResources::Instance->LevelReached() > kAdvertFreeRestarts) {
        QV_AdMob_Manager::instance->ADS_ShowAd(Location::LevelRestart, AdType::Interstitial);
    }
    mainScript->collider->SetEnabled(true);
    // This has to follow SetLevel, which leaves the time scale at 0.
    Time::SetScale(1);
    QvScore::Instance->ResetMessageInfo();
    ReportLevelFinish(levelCounter, "restart");
}

void QvGrid::DeleteAllObjectsBricks() {
    gameplayActive = false;
    StopTurn();
    DeleteAllObjectsOnScene();
    mainScript->textCanvas->Hide();
    mainScript->overlayCanvas->Hide();
}

void QvGrid::DeleteAllObjectsOnScene() {
    for (const Handle<Node> cell : gridSlots) cell->DestroyChildren();
    // Held rows go too, or FeedTopRow could put one of them into the next level.
    boosterScript->ClearHeldRows();
}

void QvGrid::GoToLevelMenu() {
    CloseEndWindows();
    DeleteAllObjectsBricks();
    QvUIMainController::Instance->ShowMenu(QvUIMainController::Instance->levelWindow);
}

void QvGrid::GoToMainMenu() {
    DeleteAllObjectsBricks();
    settingsOpen = false;
    QvUIMainController::Instance->HideMenu(QvUIMainController::Instance->gSettingsMenu);
    // Opening the settings froze time, and ContinueGamePlay is not run on this way out.
    Time::SetScale(1);
    QvAudioController::Instance->StartMainTheme(true);
}

}  // namespace sf
