/*
 * Compares what the game keeps in its own counters, flags and labels with what its scene really
 * holds, and throws a `DriveError` at the first mismatch. The public checks read the global
 * instances and pass each finding to `Require` or `RequireEqual`, which build the error.
 * `CheckReadyField` and `CheckRestingMenu` use those instances without testing them, so they
 * belong only in the resting states that they are meant for.
 */
#include "drive/monkey/Sanity.h"

#include <algorithm>

#include "bricks/QvBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/Qv_Alien_Brick.h"
#include "bricks/special/RowRunner.h"
#include "drive/Driver.h"
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvCountdownHelper.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/QvUIMainController.h"

namespace sf::sanity {
namespace {

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw DriveError(std::string(otherwise));
}

void RequireEqual(int kept, int real, std::string_view what) {
    if (kept != real) throw DriveError(fmt::format("{} is kept as {}, but is {}", what, kept, real));
}

// The launch folder holds one ball, or three under `tripleBallsPower`, and the deposit holds the
// rest. With 50 balls and no such power, 1 must be in the folder and 49 in the deposit.
void CheckBalls(const QvMainScript& main) {
    const int launchBalls = main.ballSpawnFolder->ChildCount();
    RequireEqual(main.ballsAmount, launchBalls + main.ballsDepositeHolder->ChildCount(), "the number of balls");
    Require(launchBalls == (main.tripleBallsPower ? 3 : 1), "a ball is astray");
    Require(main.mainBall->Get<Body>()->velocity == Vec2{}, "the launch ball moves");
    Require(main.mainBall->Get<Collider>()->Enabled(), "the launch ball would pass through everything");
}

// The other kinds never ask where they stand.
bool ActsByPlace(const Node& brick) {
    return brick.Get<QvBrick>() || brick.Get<QvBombBrick>() || brick.Get<QvGasBrick>() || brick.Get<RowRunner>() ||
           brick.Get<Qv_Alien_Brick>();
}

void CheckBricks(const QvGrid& grid) {
    int live = 0;
    for (int index = 0; index < grid.CellCount(); ++index) {
        const Handle<Node> object = grid.ObjectAt(index);
        if (!QvGrid::IsLiveBrick(object)) continue;
        ++live;
        if (!ActsByPlace(*object)) continue;
        // Cells are numbered row by row, so dividing by the row length gives the row: with 11
        // cells in a row, index 25 lies in row 2. `gridX` is thus compared with a row, and the
        // column is not checked.
        RequireEqual(object->Get<GridObject>()->gridX, index / grid.gridLength, "the row of " + object->name);
    }
    // Rows held by the booster are outside the grid's cells but still belong to `bricksAmount`, so
    // they are added before the totals are compared.
    for (const Handle<Node> heldRow : grid.boosterScript->bricksDeposite->Children()) {
        for (const Handle<Node> cell : heldRow->Children()) live += QvGrid::IsLiveBrick(cell->FirstChild());
    }
    RequireEqual(grid.mainScript->bricksAmount, live, "the number of bricks");
}

}  // namespace

void CheckReadyField() {
    const QvUIMainController& ui = *QvUIMainController::Instance;
    Require(Time::Scale() == 1, "the level waits for a shot at the wrong speed");
    Require(!ui.faderOnGlobal && !ui.levelWindow->Active(), "the menu covers the level");
    CheckBalls(*QvMainScript::Instance);
    // The bricks are compared only while no animation is counted; the balls must be right either
    // way.
    if (QvGrid::Instance->animationCounters == 0) CheckBricks(*QvGrid::Instance);
}

void CheckRestingMenu() {
    const QvUIMainController& ui = *QvUIMainController::Instance;
    const QvGrid& grid = *QvGrid::Instance;
    const QvGameResources& store = *QvGameResources::Instance;
    const bool levelWindowOpen = ui.winOpen || ui.failOpen || ui.failShopOpen || ui.giftOpen || ui.levelSetterOpen ||
                                 ui.propGetterOpen || ui.helpBallsWindowOpen || grid.Paused() || grid.setterOpen;
    Require(!levelWindowOpen && !ui.preLevelRunning, "the map is up, but a level's window counts as open");
    Require(ui.menuBar->Active(), "the tab bar is gone");
    // The label has to hold plain digits: `std::stoi` stops at the first other character, so
    // "1,200" would read as 1.
    RequireEqual(std::stoi(ui.heartsMainMenu->text), store.Coins(), "the coin label");

    const QvLifeManager& lives = *QvLifeManager::Instance;
    const bool refilling = static_cast<bool>(QvCountdownHelper::instance->livesCountdownCrt);
    // Either is enough: with `maxLives` at 5, five lives pass without a countdown, but four need
    // one.
    Require(refilling || store.Lives() >= lives.maxLives, "a missing life is not on its way");
}

void CheckLevelEnd() {
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    // Returns early when an instance is gone or no win is shown, which lets it be called at
    // moments when the other two cannot.
    if (!ui || !ui->winOpen || !QvGrid::Instance) return;
    Require(!ui->failOpen, "the level is both won and lost");
    Require(QvGrid::Instance->BestStars() > 0, "a won level has no star");
}

}  // namespace sf::sanity
