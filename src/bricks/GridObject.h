#pragma once

#include <vector>

#include "bricks/Cells.h"
#include "platform/core/Log.h"

namespace sf {

class Animator;
class Collider;
class Label;
class ParticleEffect;
class QvBrick;
class QvHitCatcher;

/// Target lists: an entry is absent once its brick has gone.
using BrickList = std::vector<Handle<QvBrick>>;
using SpecialBrickList = std::vector<Handle<QvHitCatcher>>;

/// A cell's content that keeps track of its row and column.
class GridObject : public Component {
public:
    /// The row, 0 at the top and -1 above the field, and the column.
    int gridX = 0;
    int gridY = 0;
    /// The field's column count.
    int maxColRow = 0;

    Cell OwnCell() const { return {gridX, gridY}; }

    /// The rows have moved down.
    virtual void AddBricksNewRound() {
        ++gridX;
        AddBricksToLists();
    }
    /// The rows are about to rise.
    void DecreaseX() { --gridX; }
    /// Collects anew the bricks that this object acts on, if it acts on any.
    virtual void AddBricksToLists() {}

    void OnCreate() override { maxColRow = cells::Columns(); }

protected:
    cells::List OwnRow() const { return cells::Row(gridX, 0, maxColRow); }
    void LogPlace() const { Log(" gridx {} gridY {} broj {}", gridX, gridY, OwnCell().Down().Index()); }
};

}  // namespace sf
