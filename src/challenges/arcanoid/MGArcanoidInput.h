#pragma once

#include "platform/scene/Component.h"
#include "playfield/aim/AimPreview.h"

namespace sf {

class Body;

/// Slides the paddle after the pointer. Until the ball is shot, the paddle's place is also the aim.
/// Its node's rectangle is the touch area.
class MGArcanoidInput : public Component {
public:
    Handle<Node> platform;
    /// The ends of the span of the paddle's centre, and the point between them that follows the pointer.
    Handle<Node> leftEdge, rightEdge, anchor;
    /// A child of the paddle until it is shot.
    Handle<Body> ball;
    /// Its launch point rides on the paddle.
    AimPreview aim;
    float shootSpeed = 0;
    bool holding = false;
    bool ballShot = false;

    /// Puts the ball back on the paddle.
    void ResetRound();
    /// Straight up.
    void ShootBall();
    void CancelAim() {}

    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;

private:
    Routine Follow();
    void MovePaddle(float worldX);
    void AimFunction();
    bool NearTouchArea(Vec2 point) const;
    void Shoot(Vec2 direction);

    float edgeDistance = 1;
    Vec2 ballStartPos;
    RoutineHandle follow_;
};

}  // namespace sf
