#pragma once

#include "platform/physics/Physics.h"

namespace sf {

/// A paddle sends a ball on its way wherever they touch. One that touched its end or back would have to go through
/// it, so this moves the ball to the face that its new velocity leads away from.
inline void PutBeforePaddle(Body& ball, const Node& paddle) {
    constexpr float kClearance = 0.01f;
    const Rect solid = paddle.Get<Collider>()->Bounds();
    const float reach = ball.node().Get<Collider>()->Bounds().Size().y / 2 + kClearance;
    const float y = ball.velocity.y > 0 ? solid.max.y + reach : solid.min.y - reach;
    ball.node().SetWorldPosition({ball.node().WorldPosition().x, y});
}

}  // namespace sf
