#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace sf {

class ParticleEffect;

/// The hole, which swallows the balls that reach it.
class MGGolfGoalController : public Component {
public:
    static inline Event<> _ballHitGoal;

    void OnTrigger(Collider& other) override;
};

/// Turns one ball away, and breaks.
class MGGolfGlassBrick : public Component {
public:
    Handle<ParticleEffect> particles;

    void GetHit();

    void OnContact(const Contact& contact) override;
};

/// Moves a ball to its partner, at the same velocity.
class MGGolfPortal : public Component {
public:
    Handle<Node> partnerPortal;
    /// An exit sends nothing on.
    bool isOutPortal = false;
    /// The swirl, which swells from `endScale` to `startScale` once in each turn.
    Handle<Node> rotateObject;
    float startScale = 1;
    float endScale = 0.8f;

    void OnStart() override { StartRoutine(Swirl()); }
    void OnTrigger(Collider& other) override;

private:
    Routine Swirl();
};

}  // namespace sf
