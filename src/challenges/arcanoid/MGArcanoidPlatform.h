#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace sf {

class Body;

/// A part of the paddle. Whichever way the ball comes, it leaves in this part's direction.
class MGArcanoidPlatform : public Component {
public:
    Handle<Body> ball;
    Vec2 bounceVector;
    Handle<Node> platformGlow;
    float glowDuration = 0;
    bool isGlowing = false;

    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;

private:
    void Bounce();
    Routine Glow();
};

/// The floor under the paddle.
class MGArcanoidBottomCatch : public Component {
public:
    static inline Event<> _gameOver;
    /// Would put the ball back on the paddle; a game has one round only, so it is never raised.
    static inline Event<> _roundFinished;

    void OnContact(const Contact& contact) override;
};

}  // namespace sf
