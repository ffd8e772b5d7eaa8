#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace sf {

class AimingScript;

/// The fixed cells that the grid challenges and the snake are played on.
class SlotGrid : public Component {
public:
    /// Columns and rows.
    int gridWidth = 0;
    int gridLength = 0;
    /// The parent of the cells, one row after the other.
    Handle<Node> grid;
    /// The cells row by row, each row from its last child to its first.
    std::vector<Handle<Node>> gridSlots;
    Handle<AimingScript> mainScript;

protected:
    void CollectSlots();
};

/// A grid that is filled with square and triangular bricks.
class BrickGrid : public SlotGrid {
public:
    Template SquareBrick;
    Template TriangleBrick;

protected:
    /// A square with this chance in percent, or else a triangle turned any of its four ways.
    Node& MakeBrick(Node& slot, int chanceForSquare) const;
};

/// True with a chance in percent.
bool Chance(int percent);

}  // namespace sf
