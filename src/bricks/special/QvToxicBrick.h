#pragma once

#include "bricks/special/RandomTargetBrick.h"

namespace sf {

/// Poisons three random numbered bricks.
class QvToxicBrick : public RandomTargetBrick {
public:
    QvToxicBrick();

    /// Played at every hit that it survives; and when it bursts.
    Handle<ParticleEffect> hitPrticle, toxicParticle;
    /// A jet whose direction and speed are set to reach each target in turn.
    Handle<ParticleEffect> splash;

    /// Picks the targets and poisons them.
    void SetToxicBricks();
    void ObjectDestroy();

private:
    void Die() override;
    void ShowHit() override;
    void SpillToxins();
    void SplashAt(const Node& target);
    Routine DestroyTransformFx();
};

}  // namespace sf
