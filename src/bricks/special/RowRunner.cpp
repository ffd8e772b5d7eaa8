/*
 * Gathers the numbered and special bricks on the faced side of the row, then wipes them out either
 * by place or all at once. The lists must be filled first, and wiping does not shorten them. A
 * later pass therefore meets the same handles again and skips those whose brick is gone.
 */
#include "bricks/special/RowRunner.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/core/Log.h"

namespace sf {

namespace {

template <class T>
std::vector<Handle<T>> Reached(std::vector<Handle<T>> targets, const std::function<bool(Vec2)>& reached) {
    // The empty handle is tested first, because a destroyed target has no position to read.
    std::erase_if(targets, [&](Handle<T> target) { return !target || !reached(target->node().WorldPosition()); });
    return targets;
}

}  // namespace

// Flips the current scale, so a second call turns the figure back; isTurnedRight has to be set
// separately.
void RowRunner::TurnToLeft() {
    figure->SetScale(figure->Scale() * Vec2{-1, 1});
}

void RowRunner::AddBricksToLists() {
    // With gridY 3 and maxColRow 7, first and limit are 3 and 7 facing right, 0 and 3 facing left.
    const int first = isTurnedRight ? gridY : 0;
    const int limit = isTurnedRight ? maxColRow : gridY;
    LogWalk(first, limit);
    const cells::List side = cells::Row(gridX, first, limit);
    affectBricksHor = cells::AloneIn<QvBrick>(side);
    affectSpecialBricksHor = cells::AloneIn<QvHitCatcher>(side);
}

void RowRunner::LogWalk(int first, int limit) const {
    if (!Console::Verbose()) return;
    Log("{}{}\n{}{}\n{}{}", words_.first, first, words_.limit, limit, words_.cellCount, cells::All().size());
    for (const Cell cell : cells::Row(gridX, first, limit)) {
        Log("{}{}\n{}{}\n{}{}", words_.index, cell.Index(), words_.row, gridX, words_.column, gridY);
        Log("{}{}", words_.slot, cell.Index());
        if (const Handle<Node> slot = cell.Slot()) Log("{}{} {}", words_.slot, cell.Index(), slot->name);
    }
    LogPlace();
}

void RowRunner::ClearBricksFromLists() {
    affectBricksHor.clear();
    affectSpecialBricksHor.clear();
}

void RowRunner::WipeOutAt(const std::function<bool(Vec2)>& reached) {
    WipeOut(Reached(affectBricksHor, reached), Reached(affectSpecialBricksHor, reached));
}

void RowRunner::CheckForSurvivors() {
    WipeOut(affectBricksHor, affectSpecialBricksHor);
}

}  // namespace sf
