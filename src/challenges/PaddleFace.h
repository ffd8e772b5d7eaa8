#pragma once

#include "platform/physics/Physics.h"

namespace sf {

/// A paddle moves in jumps and can land on a ball, where physics may find no room to push the ball out.
inline bool PaddleLandedOn(const Body& ball, const Node& paddle) {
    const Rect overlap = paddle.Get<Collider>()->Bounds().Intersection(ball.node().Get<Collider>()->Bounds());
    const float y = ball.node().WorldPosition().y;
    return ball.Running() && !overlap.Empty() && y >= overlap.min.y && y <= overlap.max.y;
}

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
