/*
 * Times how long the ball has been moving without a brick breaking, and after four seconds turns
 * its bounces by up to nine degrees either way. Any broken brick sets the time back to zero.
 */
#include "challenges/arcanoid/LoopBreaker.h"

#include <cmath>

#include "challenges/arcanoid/MGArcanoidBrick.h"
#include "challenges/arcanoid/MGArcanoidPlatform.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kPatienceSeconds = 4;
constexpr float kWidestStray = 9;
/// Degrees from level; a flatter ball takes too long to come down.
constexpr float kFlattest = 18;

Vec2 Steepened(Vec2 direction) {
    const Vec2 flattest = Vec2::FromAngle(kFlattest);
    // At 18 degrees y is about 0.31; a flatter direction is raised to that and keeps both its
    // signs.
    if (std::abs(direction.y) >= flattest.y) return direction;
    return {std::copysign(flattest.x, direction.x), std::copysign(flattest.y, direction.y)};
}

}  // namespace

void LoopBreaker::OnStart() {
    MGArcanoidBrick::_destroyed.Add(*this, [this] { idleSeconds_ = 0; });
}

void LoopBreaker::OnUpdate() {
    if (node().Get<Body>()->velocity != Vec2{}) idleSeconds_ += Time::Delta();
}

void LoopBreaker::OnContact(const Contact& contact) {
    // The paddle is left out because it sets the ball's direction itself.
    if (idleSeconds_ < kPatienceSeconds || contact.other.node().Get<MGArcanoidPlatform>()) return;
    Vec2& velocity = node().Get<Body>()->velocity;
    const Vec2 astray = Steepened(Rotated(velocity.Normalized(), Random::Game().Real(-kWidestStray, kWidestStray)));
    // A turn that would point the ball into the surface is dropped, and the bounce stays as it
    // was.
    if (Dot(astray, contact.normal) > 0) velocity = astray * velocity.Length();
}

}  // namespace sf
