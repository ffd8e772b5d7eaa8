#pragma once

#include "bricks/BallMode.h"
#include "platform/physics/Physics.h"

namespace sf {

inline bool IsBall(const Collider& collider) {
    return IsBall(collider.node());
}

/// Puts a ball in play.
inline void Launch(Node& ball, Vec2 velocity) {
    ball.Get<Collider>()->SetEnabled(true);
    ball.Get<Body>()->velocity = velocity;
}

/// Takes a ball out of play: it stands still and touches nothing, wherever it is carried.
inline void Ground(Node& ball) {
    ball.Get<Collider>()->SetEnabled(false);
    ball.Get<Body>()->velocity = {};
}

}  // namespace sf
