/*
 * Moves a ball through one step as a chain of legs, each ending at the next trigger, bounce or end
 * of the time. Each leg drops the triggers that the ball has left, looks along the path, moves the
 * node and then calls the handlers. Since handlers may change anything, the next leg reads
 * position, velocity and surroundings afresh. The list of entered triggers lives in the body and
 * so carries over from step to step.
 */
#include "platform/physics/detail/Flight.h"

#include <algorithm>
#include <utility>

namespace sf::physics {
namespace {

// A ball wedged in a gap of its own width would bounce without ever getting on.
constexpr int kMostLegs = 32;

}  // namespace

void Flight::Run(float seconds) {
    for (int leg = 0; leg < kMostLegs && seconds > 0; ++leg) {
        // Asked before each leg, because a handler in the last one may have stopped the body or
        // switched it off.
        if (!body_.Running() || body_.velocity == Vec2{}) return;
        if (!Touches()) {
            node_.SetWorldPosition(node_.WorldPosition() + body_.velocity * seconds);
            return;
        }
        seconds = FlyLeg(seconds);
    }
}

bool Flight::Touches() const {
    if (!body_.collider_) body_.collider_ = node_.Get<Collider>();
    return body_.collider_ && body_.collider_->Running() && !body_.collider_->isTrigger;
}

Flight::Ahead Flight::LookAlong(const Path& path) {
    // Only a solid nearer than this counts as an intruder. At radius 0.5 the bound is 0.499: a
    // solid 0.4995 from the centre merely touches, one at 0.45 intrudes.
    Ahead ahead{.deepest = {path.radius - kSlop}};
    for (const Placement* placement : space_.Near(path, body_.collidesWith)) {
        Collider& other = *placement->collider;
        const Separation separation = placement->shape.SeparationFrom(path.from);
        if (separation.distance > path.radius + path.reach) continue;
        if (!other.isTrigger) {
            ahead.solid.Sweep(*placement, path);
            if (separation.distance >= ahead.deepest.distance) continue;
            ahead.intruder = &other;
            ahead.deepest = separation;
        } else if (!IsInside(other)) {
            // The sweep reports nothing for a circle that starts well inside, so an overlap is
            // offered as a hit at distance 0.
            if (separation.distance < path.radius) ahead.trigger.Offer(other, {});
            ahead.trigger.Sweep(*placement, path);
        }
    }
    return ahead;
}

float Flight::FlyLeg(float seconds) {
    const float speed = body_.velocity.Length();
    // Written this way round so that a speed that is not a number also ends the step.
    if (!(speed > 0)) return 0;
    const Affine& world = node_.World();
    const Collider& circle = *body_.collider_;
    const Path path{ToBox2d(world.Point(circle.centre_)), ToBox2d(body_.velocity / speed), speed * seconds,
                    circle.radius_ * world.xAxis.Length()};
    // Has to come before the look ahead, which skips the triggers still listed.
    ForgetLeftTriggers(path);

    const auto [solid, trigger, intruder, deepest] = LookAlong(path);
    // A push takes no time, so the next leg starts from the new place with all the seconds left.
    // If it fails, the ball flies on, and the sweep lets it out of the solid.
    if (intruder && !std::exchange(pushed_, true) && PushOut(path, *intruder, deepest)) return seconds;
    // On a tie the trigger goes first, as the bounce would turn the ball away from it. At speed 10
    // with 0.1 s left, a trigger at 0.4 leaves 0.06 s.
    if (trigger.collider && (!solid.collider || trigger.impact.distance <= solid.impact.distance)) {
        MoveTo(path, path.At(trigger.impact.distance));
        Enter(*trigger.collider);
        return seconds - trigger.impact.distance / speed;
    }
    const b2Vec2 end = path.At(solid.collider ? solid.impact.distance : path.reach);
    MoveTo(path, end);
    if (!solid.collider) return 0;
    Bounce(*solid.collider, FromBox2d(end), FromBox2d(solid.impact.normal), path.radius);
    return seconds - solid.impact.distance / speed;
}

bool Flight::PushOut(const Path& path, Collider& solid, const Separation& separation) {
    // At radius 0.5, a surface 0.3 from the centre asks for a push of 0.2; a centre 0.1 deep
    // inside asks for 0.6.
    const Path push{path.from, separation.normal, path.radius - separation.distance, path.radius};
    // The intruder itself cannot block this cast, since the circle starts deeper in it than the
    // slop.
    if (space_.Cast(push, body_.collidesWith).collider) return false;

    const b2Vec2 centre = push.At(push.reach);
    MoveTo(path, centre);
    // A ball already on its way out keeps its course; reflecting it would send it back in.
    if (b2Dot(path.direction, push.direction) < 0) {
        Bounce(solid, FromBox2d(centre), FromBox2d(push.direction), path.radius);
    }
    return true;
}

void Flight::ForgetLeftTriggers(const Path& path) {
    std::erase_if(body_.insideTriggers_, [&](Handle<Collider> trigger) {
        // A trigger that was destroyed or taken out of the tree counts as left, so it reports
        // again when it returns.
        if (!trigger || !trigger->placement_) return true;
        return trigger->placement_->shape.SeparationFrom(path.from).distance > path.radius + kSlop;
    });
}

bool Flight::IsInside(Collider& trigger) const {
    return std::ranges::find(body_.insideTriggers_, Handle(trigger)) != body_.insideTriggers_.end();
}

void Flight::MoveTo(const Path& path, b2Vec2 centre) {
    // The circle's centre may lie off the node's origin, so the node is shifted by as much as the
    // centre moves.
    node_.SetWorldPosition(FromBox2d(centre) - (FromBox2d(path.from) - node_.WorldPosition()));
}

void Flight::Bounce(Collider& solid, Vec2 centre, Vec2 normal, float radius) {
    // Rescaled, since rounding in thousands of reflections would add up.
    body_.velocity = Reflect(body_.velocity, normal).Normalized() * body_.velocity.Length();
    const Vec2 point = centre - normal * radius;
    const Contact withBall{*body_.collider_, point, normal};
    const Contact withSolid{solid, point, normal};
    solid.node().ForEachRunning([&](Component& component) { component.OnContact(withBall); });
    node_.ForEachRunning([&](Component& component) { component.OnContact(withSolid); });
}

void Flight::Enter(Collider& trigger) {
    // Listed before the handlers run. The ball still touches the trigger on the next leg and would
    // otherwise enter it again at once.
    body_.insideTriggers_.push_back(trigger);
    Collider& circle = *body_.collider_;
    trigger.node().ForEachRunning([&](Component& component) { component.OnTrigger(circle); });
    node_.ForEachRunning([&](Component& component) { component.OnTrigger(trigger); });
}

}  // namespace sf::physics
