/*
 * Turns its node, carries it round a closed path, or both, in two endless routines that start
 * again on each later enabling. The shared factor is read anew for each turn step and each leg of
 * the path, so a raise takes effect without a restart.
 */
#include "challenges/golf/RotatingBrickController.h"

#include <algorithm>
#include <cmath>

#include "challenges/golf/MovingBrickController.h"
#include "platform/scene/Node.h"

namespace sf {
namespace {

constexpr float kSecondsPerTurnStep = 0.01f;

}  // namespace

void RotatingBrickController::OnStart() {
    started_ = true;
    StartMoving();
}

void RotatingBrickController::OnEnable() {
    // Until OnStart has run, starting is left to it.
    if (started_) StartMoving();
}

void RotatingBrickController::StartMoving() {
    if (rotate) Restart(rotation_, ContinuousRotation());
    if (followPath) Restart(path_, MovePoints());
}

Routine RotatingBrickController::ContinuousRotation() {
    while (true) {
        const float step = rotationSpeed * MovingBrickController::SharedFactor();
        // Keeps the angle within one turn: 350 plus 15 becomes 5.
        node().SetRotation(std::fmod(node().Rotation() + step, 360.0f));
        co_await Seconds(kSecondsPerTurnStep);
    }
}

Routine RotatingBrickController::MovePoints() {
    for (std::size_t index = startMovePointIndex;;) {
        const Vec2 from = movePoints[index]->WorldPosition();
        // With three points, index 2 leads back to 0. The list must not be empty, as the remainder
        // by 0 is undefined.
        index = (index + 1) % movePoints.size();
        const Vec2 to = movePoints[index]->WorldPosition();
        const float seconds = Distance(from, to) / (moveSpeed * MovingBrickController::SharedFactor());
        co_await Tween(std::max(seconds, Time::kFixedStep),
                       [&](float t) { node().SetWorldPosition(Lerp(from, to, t)); });
    }
}

}  // namespace sf
