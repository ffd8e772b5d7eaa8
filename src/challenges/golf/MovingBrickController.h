#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// An obstacle that slides to and fro between two points.
class MovingBrickController : public Component {
public:
    static constexpr float kFirstFactor = 0.3f;
    /// The last one created.
    static inline Handle<MovingBrickController> instance;

    Handle<Node> PointA;
    Handle<Node> PointB;
    Handle<Node> Brick;
    /// Units a second at a factor of 1.
    float moveSpeed = 1;
    bool startToA = false;
    float increaseSpeed = kFirstFactor;

    /// The speed factor of every obstacle: that of `instance`, or the stored one on a course without any.
    static float SharedFactor();
    /// Stores the factor for the next round of the courses.
    static void RaiseSharedFactor();

    Routine MoveBackAndForth(bool toA);
    Routine MoveBrickToA(Vec2 start) { return MoveBrick(start, PointA); }
    Routine MoveBrickToB(Vec2 start) { return MoveBrick(start, PointB); }

    void OnCreate() override;
    void OnStart() override { StartRoutine(MoveBackAndForth(startToA)); }

private:
    Routine MoveBrick(Vec2 start, Handle<Node> point);
};

}  // namespace sf
