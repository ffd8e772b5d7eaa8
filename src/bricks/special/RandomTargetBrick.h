#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// A brick that acts on up to three numbered bricks from anywhere on the field when it dies.
class RandomTargetBrick : public SpecialBrick {
public:
    /// The targets, in the order in which they were picked.
    BrickList shootBricks;
    bool bricksAreFound = false;

    /// Picks the targets and reserves them.
    void FindBricks();

protected:
    using SpecialBrick::SpecialBrick;

    /// Picks the targets among the bricks that pass a test.
    void PickTargets(bool (*eligible)(const QvBrick&));
    /// Ends in the frame after a search.
    Routine AwaitSearch();
};

}  // namespace sf
