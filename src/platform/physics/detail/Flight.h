#pragma once

#include "platform/physics/detail/Space.h"

namespace sf::physics {

/// One body's way through one step: from touch to touch, telling of each before it goes on.
class Flight {
public:
    Flight(Space& space, Body& body) : space_(space), body_(body), node_(body.node()) {}

    void Run(float seconds);

private:
    /// What a path meets first, and the solid that lies deepest over its start.
    struct Ahead {
        FirstHit solid;
        FirstHit trigger;
        Collider* intruder = nullptr;
        Separation deepest;
    };

    Ahead LookAlong(const Path& path);
    /// Flies to the next touch and returns the seconds that are then left.
    float FlyLeg(float seconds);
    bool Touches() const;
    /// Moves the ball out of a solid that has come over it, unless another solid is in the way.
    bool PushOut(const Path& path, Collider& solid, const Separation& separation);
    void ForgetLeftTriggers(const Path& path);
    bool IsInside(Collider& trigger) const;
    void MoveTo(const Path& path, b2Vec2 centre);
    void Bounce(Collider& solid, Vec2 centre, Vec2 normal, float radius);
    void Enter(Collider& trigger);

    Space& space_;
    Body& body_;
    Node& node_;
    /// At most one push is tried in a step, so that a squeezed ball flies on instead of being tossed to and fro.
    bool pushed_ = false;
};

}  // namespace sf::physics
