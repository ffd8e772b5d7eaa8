#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Ball;

/// What every way of moving a paddle shares: the span that its centre keeps to.
class PaddleMover : public Component {
public:
    Handle<Node> wallLeft, wallRight;

protected:
    void MovePaddle(Node& paddle, float worldX) const;
};

/// The computer's hand on the top paddle: it chases the ball for as long as the ball is coming.
class AIBrick : public PaddleMover {
public:
    Handle<Ball> ball;
    /// Where it last saw the ball.
    Vec2 ballPos;
    float aiBrickSpeed = 2.4f;

    void Move();

    void OnUpdate() override { Move(); }
};

/// A finger and the paddle that it holds.
struct touchLocation {
    int touchId = 0;
    Handle<Node> platform;
};

/// Gives each finger the paddle of the side where it came down.
class MultitouchControl : public PaddleMover {
public:
    static inline Handle<MultitouchControl> instance;

    Handle<Node> downPlatform, upPlatform;
    /// A player's side lies beyond the height of these.
    Handle<Node> downPlatformBorder, upPlatformBorder;
    std::vector<touchLocation> touches;
    bool playsWithComputer = false;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Node> PaddleAt(float worldY) const;
};

/// On a paddle: pressed, it glides to the pointer and then follows it.
class PlayerClick : public PaddleMover {
public:
    Handle<Node> brick;
    bool clicked = false;

    void OnPress() override;
    void OnRelease() override;

private:
    Routine Follow();

    RoutineHandle clickCheck;
};

}  // namespace sf
