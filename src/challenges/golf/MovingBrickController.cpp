/*
 * Slides a brick between two points, at its own speed times a factor that is kept in the stored
 * settings and rises with each finished round of courses. A raise writes both the live instance,
 * if there is one, and the settings.
 */
#include "challenges/golf/MovingBrickController.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/storage/Prefs.h"

namespace sf {
namespace {

constexpr std::string_view kFactorKey = "increaseSpeed";
constexpr float kFactorStep = 0.2f;
constexpr float kLastFactor = 0.9f;

float StoredFactor() {
    const float stored = Prefs::GetFloat(kFactorKey);
    // A missing or non-positive value gives the first factor, which also keeps a zero out of the
    // division in MoveBrick.
    return stored > 0 ? stored : MovingBrickController::kFirstFactor;
}

}  // namespace

float MovingBrickController::SharedFactor() {
    return instance ? instance->increaseSpeed : StoredFactor();
}

void MovingBrickController::RaiseSharedFactor() {
    // Climbs from 0.3 through 0.5 and 0.7 to 0.9 and then stays there.
    const float raised = SharedFactor() < kLastFactor ? SharedFactor() + kFactorStep : kLastFactor;
    if (instance) instance->increaseSpeed = raised;
    Prefs::SetFloat(kFactorKey, raised);
}

void MovingBrickController::OnCreate() {
    instance = this;
    increaseSpeed = StoredFactor();
}

Routine MovingBrickController::MoveBackAndForth(bool toA) {
    for (;; toA = !toA) {
        if (toA) {
            co_await MoveBrickToA(Brick->WorldPosition());
        } else {
            co_await MoveBrickToB(Brick->WorldPosition());
        }
    }
}

Routine MovingBrickController::MoveBrick(Vec2 start, Handle<Node> point) {
    const float seconds = Distance(start, point->WorldPosition()) / (moveSpeed * increaseSpeed);
    // A brick already on its point would need 0 seconds; the minimum gives the endless loop above
    // a real wait. The point is read again during the move, so a point that moves is still met.
    co_await Tween(std::max(seconds, Time::kFixedStep),
                   [&](float t) { Brick->SetWorldPosition(Lerp(start, point->WorldPosition(), t)); });
}

}  // namespace sf
