#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// A brick that faces one side of its row and clears it when it dies.
class RowRunner : public SpecialBrick {
public:
    bool isTurnedRight = true;
    BrickList affectBricksHor;
    SpecialBrickList affectSpecialBricksHor;
    /// The part that is mirrored to face left.
    Handle<Node> figure;

    void TurnToLeft();
    void AddBricksToLists() override;
    void ClearBricksFromLists();

protected:
    using SpecialBrick::SpecialBrick;

    void CheckForSurvivors();
};

}  // namespace sf
