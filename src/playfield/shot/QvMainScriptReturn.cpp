/*
 * Ends a turn early by recalling the balls once no brick is left. DecreaseBrickAmount counts down
 * and calls ReturnBalls, which stops the volley, sends the balls to the launch ball and starts
 * FinishRecall; that routine moves the blocks down and readies the next shot. The flights and
 * FinishRecall run side by side and meet through isShooting, nextRow and the child count of
 * ballSpawnFolder.
 */
#include "bricks/special/Qv_Alien_Brick.h"
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/aim/QvSlider.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kRecallSeconds = 0.5f;

}  // namespace

void QvMainScript::DecreaseBrickAmount() {
    // At zero the count is replaced by the number of live aliens: from 1 with 2 aliens alive it
    // drops to 0, becomes 2, and no recall starts yet.
    if (--bricksAmount <= 0) {
        const auto isLive = [](Handle<Qv_Alien_Brick> alien) { return !alien->isDone; };
        bricksAmount = static_cast<int>(std::ranges::count_if(gridScript->Objects<Qv_Alien_Brick>(), isLive));
        // An event level lets its balls fly on until they land.
        const bool regular = QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal;
        if (bricksAmount == 0 && regular) ReturnBalls();
    }
    Log("bricks available{}", bricksAmount);
}

void QvMainScript::ReturnBalls() {
    const QvGrid& grid = *gridScript;
    if (grid.settingsOpen || grid.shopOpen || grid.gameFinished) return;
    const bool noTurnToEnd = Recalling() || grid.TurnResolving() || QvUIMainController::Instance->preLevelRunning;
    if (noTurnToEnd) return;

    ResetSpeed();
    // FinishRecall takes a true nextRow to mean that the turn was ended during the recall, so the
    // flag has to be cleared before the wait begins.
    nextRow = canClick = false;
    StopVolley();
    if (isShooting) GatherAtLaunchBall();
    recall_ = StartRoutine(FinishRecall());
}

void QvMainScript::GatherAtLaunchBall() {
    PoolExtraLaunchBalls();
    RestBall(*mainBall);
    // Each flight takes its target from this ball, so it is put at the launch height before the
    // first one starts.
    mainBall->SetWorldPosition({mainBall->WorldPosition().x, ballStartY});
    for (const Handle<Node> ball : ballSpawnFolder->Children()) {
        if (ball != mainBall) StartRoutine(ReturnBalls(ball));
    }
}

Routine QvMainScript::ReturnBalls(Handle<Node> ball) {
    co_await FlyBall(ball, mainBall->WorldPosition(), kRecallSeconds);
    PutInPool(*ball);
}

// The turn ends here rather than with a ball's arrival, since there may be no other ball in play.
Routine QvMainScript::FinishRecall() {
    co_await Seconds(kRecallSeconds);
    co_await Until([this] { return !isShooting || ballSpawnFolder->ChildCount() == 1; });
    QvGrid& grid = *gridScript;
    const bool boosterEndedTurn = nextRow;
    if (boosterEndedTurn) co_return;
    // This has to be read before TidyUpAfterTurn, which clears isShooting.
    const bool propTookLastBricksPlace = !isShooting && !grid.CheckEverythihing();
    if (propTookLastBricksPlace) {
        grid.EnableShootAfterMove();
        co_return;
    }

    grid.MoveDownBlocks();
    EnableShoot();
    grid.SetUpObjects();
    sliderScript->mouseIsDown = false;
    TidyUpAfterTurn();
}

void QvMainScript::TidyUpAfterTurn() {
    shootStart = mainBall->WorldPosition();
    returnButton->Hide();
    boosterHolder->Show();
    isShooting = false;
    scoreScript->thisRoundAmount = 1;
    scoreScript->ResetMessageInfo();
    scoreScript->CheckForPoor();
    ResetSpeed();
}

}  // namespace sf
