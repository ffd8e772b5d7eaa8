#include "bricks/special/RowRunner.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"

namespace sf {

void RowRunner::TurnToLeft() {
    figure->SetScale(figure->Scale() * Vec2{-1, 1});
}

void RowRunner::AddBricksToLists() {
    const cells::List side = isTurnedRight ? cells::Row(gridX, gridY) : cells::Row(gridX, 0, gridY);
    affectBricksHor = cells::AloneIn<QvBrick>(side);
    affectSpecialBricksHor = cells::AloneIn<QvHitCatcher>(side);
}

void RowRunner::ClearBricksFromLists() {
    affectBricksHor.clear();
    affectSpecialBricksHor.clear();
}

void RowRunner::CheckForSurvivors() {
    WipeOut(affectBricksHor, affectSpecialBricksHor);
}

}  // namespace sf
