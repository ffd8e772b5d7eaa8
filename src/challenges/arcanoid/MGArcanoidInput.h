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
    /// The ends of the span of the paddle's centre.
    Handle<Node> leftEdge, rightEdge;
    /// A child of the paddle until it is shot.
    Handle<Body> ball;
    /// Its launch point rides on the paddle.
    AimPreview aim;
    /// Says how to play, until the shot.
    Handle<Node> hint;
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
    bool NearTouchArea(Vec2 point) const;
    void Shoot(Vec2 direction);

    Vec2 ballStartPos;
    RoutineHandle follow_;
};

}  // namespace sf
