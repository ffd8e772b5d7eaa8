#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

/// An obstacle that turns, follows a closed path, or both. Its speeds hold at a shared factor of 1.
class RotatingBrickController : public Component {
public:
    bool rotate = false;
    /// Degrees a step; there is a step each frame.
    float rotationSpeed = 0;
    bool followPath = false;
    std::vector<Handle<Node>> movePoints;
    int startMovePointIndex = 0;
    float moveSpeed = 1;

    Routine ContinuousRotation();
    Routine MovePoints();

    void OnStart() override;
    void OnEnable() override;

private:
    void StartMoving();

    RoutineHandle rotation_;
    RoutineHandle path_;
    bool started_ = false;
};

}  // namespace sf
