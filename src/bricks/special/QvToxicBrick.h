#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Poisons three random numbered bricks.
class QvToxicBrick : public SpecialBrick {
public:
    QvToxicBrick();

    BrickList shootBricks;
    Handle<ParticleEffect> toxicParticle;
    /// A jet along its node's x axis, aimed at each target in turn. Its speed is set to reach it.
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
