#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Poisons three random numbered bricks.
class QvToxicBrick : public SpecialBrick {
public:
    QvToxicBrick();

    BrickList shootBricks;
    Handle<ParticleEffect> toxicParticle;
    /// A jet whose direction and speed are set to reach each target in turn.
    Handle<ParticleEffect> splash;

    void SetToxicBricks();
    void ObjectDestroy();

private:
    void Die() override;
    void SpillToxins();
    void SplashAt(const Node& target);
    Routine DestroyTransformFx();
};

}  // namespace sf
