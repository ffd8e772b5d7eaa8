#pragma once

#include "platform/scene/Node.h"

namespace sf {

class ParticleEffect;

/// A pickup that adds one ball to every later volley.
class QvExtraBall : public Component {
public:
    /// The ball that falls when it is taken, and the ring around it.
    Handle<Node> extraBallSprite, extraCircleSprite;
    Handle<ParticleEffect> takenParticle;
    /// Units a second.
    float fallSpeed = 1;
    bool isHit = false;

    void OnEnable() override;
    void OnStart() override;
    void OnTrigger(Collider& other) override;

private:
    Routine Waver();
    Routine MoveToFloor();
};

}  // namespace sf
