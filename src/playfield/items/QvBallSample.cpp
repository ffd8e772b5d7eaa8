/*
 * Turns a ball within 3 degrees of level downward after a bounce and keeps its speed; a direction
 * of (1, 0) becomes about 8.5 degrees down.
 */
#include "playfield/items/QvBallSample.h"

#include <cmath>

#include "platform/physics/Physics.h"

namespace sf {

namespace {

constexpr float kLevelDegrees = 3;
constexpr Vec2 kNudge{0, -0.15f};

}  // namespace

void QvBallSample::OnContact(const Contact&) {
    Vec2& velocity = rigidbody->velocity;
    const float slope = std::abs(velocity.Angle());
    if (slope >= kLevelDegrees && slope <= 180 - kLevelDegrees) return;
    dir = velocity.Normalized() + kNudge;
    velocity = dir.Normalized() * velocity.Length();
}

}  // namespace sf
