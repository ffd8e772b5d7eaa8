#pragma once

#include <functional>
#include <string_view>

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// A brick that faces one side of its row and clears it when it dies.
class RowRunner : public SpecialBrick {
public:
    /// The words in which a kind tells the console of its walk along the row.
    struct WalkWords {
        std::string_view first, limit, cellCount, index, row, column, slot;
    };

    bool isTurnedRight = true;
    /// The targets on the side that it faces.
    BrickList affectBricksHor;
    SpecialBrickList affectSpecialBricksHor;
    /// The part that is mirrored to face left.
    Handle<Node> figure;

    void TurnToLeft();
    void AddBricksToLists() override;
    void ClearBricksFromLists();

protected:
    RowRunner(const HitRules& rules, const WalkWords& words) : SpecialBrick(rules), words_(words) {}

    /// Wipes out the targets whose place in the world passes a test.
    void WipeOutAt(const std::function<bool(Vec2)>& reached);
    /// Wipes out every target that is left.
    void CheckForSurvivors();

private:
    void LogWalk(int first, int limit) const;

    WalkWords words_;
};

}  // namespace sf
