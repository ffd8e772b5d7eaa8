#pragma once

#include <vector>

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Raises the numbers of the bricks beside it after every turn.
class QvGasBrick : public SpecialBrick {
public:
    QvGasBrick();

    /// What each neighbour gains in a turn; and those neighbours.
    int increaseAmount = 0;
    BrickList affectPipeBricks;
    /// Played at each turn's effect; and at its death.
    std::vector<Handle<ParticleEffect>> gasSprites;
    Handle<ParticleEffect> particles;

    void FindNeighbourBricks();
    void AddBricksToLists() override { FindNeighbourBricks(); }
    /// Raises the neighbours' numbers.
    void StartEffect();
    void ObjectDestroy();

private:
    void Die() override;
    Routine DestroyTransformFx();
};

}  // namespace sf
