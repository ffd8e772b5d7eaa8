/*
 * Lists a grid's cells with each row reversed, and puts random bricks into single cells.
 */
#include "challenges/grid/SlotGrid.h"

#include "platform/core/Random.h"

namespace sf {

bool Chance(int percent) {
    return Random::Game().Int(0, 100) < percent;
}

void SlotGrid::CollectSlots() {
    gridSlots.clear();
    for (int row = 0; row < gridLength; ++row) {
        // With gridWidth 7, row 1 adds children 13 down to 7, so column 0 of the list is the row's
        // last child.
        for (int column = gridWidth - 1; column >= 0; --column)
            gridSlots.push_back(grid->Child(row * gridWidth + column));
    }
}

Node& BrickGrid::MakeBrick(Node& slot, int chanceForSquare) const {
    if (Chance(chanceForSquare)) return Instantiate(SquareBrick, slot);
    Node& triangle = Instantiate(TriangleBrick, slot);
    triangle.SetRotation(90.0f * Random::Game().Int(0, 4));
    return triangle;
}

}  // namespace sf
