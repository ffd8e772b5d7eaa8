#pragma once

#include "platform/scene/Node.h"

namespace sf {

class Body;
class ParticleEffect;

/// Sends every ball that passes through it off in a random direction.
class QvAngleChanger : public Component {
public:
    Handle<ParticleEffect> hitParticle;
    /// Used: the turn end removes it.
    bool isHit = false;

    /// Keeps the ball's speed.
    static void GiveNewDirection(Body& ball);

    void OnEnable() override;
    void OnStart() override;
    void OnTrigger(Collider& other) override;

private:
    Routine Waver();
};

}  // namespace sf
