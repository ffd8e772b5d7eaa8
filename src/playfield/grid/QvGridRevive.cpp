/*
 * Lets play go on after a loss by sweeping the lowest rows clean. Both ways to continue pass a
 * sweep to ResumeAfterLoss, which undoes the loss flags and starts it. The sweep lists the objects
 * of its rows, moves one effect along each row and hits what comes within reach. It then waits for
 * the animations it set off and checks for a win.
 */
#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "services/analytics/ReportClick.h"

namespace sf {
namespace {

constexpr float kSweepSeconds = 1.4f;
// Distance from the effect's centre: with the effect at x 2.0, a brick at 2.7 in its row is hit
// and one at 2.9 is not yet.
constexpr float kSweepReach = 0.8f;

using Row = std::vector<Handle<Node>>;

// Empty cells are skipped, so an index into the result is not a column number.
Row ListRow(const QvGrid& grid, int row) {
    Row objects;
    for (int column = 0; column < grid.gridLength; ++column) {
        if (const Handle<Node> object = grid.ObjectAt(row, column)) objects.push_back(object);
    }
    return objects;
}

void SweepTo(QvGrid& grid, const Row& row, Node& effect, Vec2 at) {
    if (row.empty()) return;
    effect.SetWorldPosition(at);
    for (int index = static_cast<int>(row.size()) - 1; index >= 0; --index) {
        // An object stays in reach for several frames, so entries that have become null are passed
        // over here.
        const bool reached = row[index] && Distance(row[index]->WorldPosition(), at) < kSweepReach;
        if (reached) grid.DestoryLastThreeRowsEffectCnt(index, row);
    }
}

}  // namespace

void QvGrid::ContinueFor100() {
    ResumeAfterLoss(DestoryLastThreeRowsEffect());
    ReportClick("coin_lastRow100coins");
}

void QvGrid::ContinueRewardRevive() {
    QvBricksUI::Instance->StopContinueCountown();
    ResumeAfterLoss(DestroyLastRowEffect());
}

void QvGrid::ResumeAfterLoss(Routine sweep) {
    warning->Hide();
    mainScript->CancelAim();
    mainScript->canClick = false;
    CloseEndWindows();
    gameFinished = warningPlayed = false;
    SetUpObjects();
    Component::Restart(sweepCrt_, sweep);
}

Routine QvGrid::DestoryLastThreeRowsEffect() {
    return Sweep(3);
}

Routine QvGrid::DestroyLastRowEffect() {
    return Sweep(1);
}

Routine QvGrid::Sweep(int rows) {
    const Handle<Node> effects[] = {lastRowParticle, lastRowParticle2, lastRowParticle3};
    Row* const lists[] = {&lastRowBricks, &lastRowBricks2, &lastRowBricks3};
    // Counts up from the bottom: with 10 rows, i = 0, 1, 2 gives rows 9, 8, 7.
    for (int i = 0; i < rows; ++i) {
        *lists[i] = ListRow(*this, Rows() - 1 - i);
        effects[i]->Hide();
        effects[i]->SetWorldPosition(startPos->WorldPosition());
        effects[i]->Show();
    }
    co_await Tween(kSweepSeconds, [&](float t) {
        const float x = Lerp(startPos->WorldPosition().x, endPos->WorldPosition().x, t);
        for (int i = 0; i < rows; ++i) {
            SweepTo(*this, *lists[i], *effects[i], {x, CellAt(Rows() - 1 - i, 0)->WorldPosition().y});
        }
    });
    for (Row* list : lists) list->clear();
    mainScript->SetLaunchBallSolid(true);
    co_await CheckWinAfter();
}

// A numbered brick is set to one and hit, so it dies by its own path. Other live bricks are
// destroyed and counted off here, and hit catchers stay.
void QvGrid::DestoryLastThreeRowsEffectCnt(int index, const std::vector<Handle<Node>>& row) {
    const Handle<Node> object = row.at(index);
    if (const Handle<QvBrick> brick = object->Get<QvBrick>()) {
        if (!brick->isDone) brick->SetToOneAndHit();
    } else if (IsLiveBrick(object)) {
        Destroy(object);
        mainScript->DecreaseBrickAmount();
    } else if (!object->Get<QvHitCatcher>()) {
        // A special brick that is already dying has been counted, and removes itself.
        Destroy(object);
    }
}

Routine QvGrid::CheckWinAfter() {
    // Waiting for the pause to end keeps a win from starting behind an open window.
    co_await While([this] { return animationCounters > 0 || Paused(); });
    co_await EndOfFrame();
    mainScript->CancelAim();
    CheckWin();
}

}  // namespace sf
