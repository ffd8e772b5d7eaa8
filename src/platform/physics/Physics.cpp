/*
 * Keeps the run's colliders and bodies in step with the one current Space. Setting, enabling or
 * moving a collider only marks it stale, and the Space places it anew before its next search. A
 * body lists itself with the PhysicsWorld when enabled, and each step runs one Flight for each
 * listed body. The queries at the end search the same Space that the flights use.
 */
#include "platform/physics/Physics.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/physics/detail/Flight.h"

namespace sf {

using physics::FromBox2d;
using physics::Space;
using physics::ToBox2d;

namespace {

PhysicsWorld* world = nullptr;

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // The tree points at the collider's placement, so it must come out before the collider goes. A
    // collider that outlives the Space has nothing left to leave.
    if (Space* space = Space::Current()) space->Remove(*this);
}

Collider& Collider::SetCircle(float radius, Vec2 centre) {
    corners_.clear();
    centre_ = centre;
    radius_ = radius;
    Changed();
    return *this;
}

Collider& Collider::SetBox(Vec2 size, Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    return SetPolygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Collider& Collider::SetPolygon(const std::vector<Vec2>& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
        Fail("A collider has 3 to {} corners, not {}", b2_maxPolygonVertices, corners.size());
    }
    corners_ = corners;
    centre_ = {};
    radius_ = 0;
    Changed();
    return *this;
}

Rect Collider::Bounds() const {
    const b2AABB bounds = Space::WorldShapeOf(*this).Bounds();
    return {FromBox2d(bounds.lowerBound), FromBox2d(bounds.upperBound)};
}

bool Collider::Contains(Vec2 worldPoint) const {
    const physics::Shape shape = Space::WorldShapeOf(*this);
    // An empty shape has no faces, so its separation stays at the lowest float and would pass for
    // inside.
    return !shape.IsEmpty() && shape.SeparationFrom(ToBox2d(worldPoint)).distance <= 0;
}

void Collider::OnDisable() {
    Space::Current()->Remove(*this);
}

void Collider::Changed() {
    // A ball's own circle is not in the tree, so its moves need no new placement.
    if (!isBall_) Space::Current()->MarkStale(*this);
}

void Body::OnEnable() {
    // A body switched off and on again between two steps is still in the list, and must not be
    // moved twice.
    if (!std::exchange(listed_, true)) world->bodies_.push_back(*this);
}

CastHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers) {
    const physics::Path path{ToBox2d(origin), ToBox2d(direction.Normalized()), distance, radius};
    const physics::FirstHit first = Space::Current()->Cast(path, layers);
    if (!first.collider) return {};

    const Vec2 centre = FromBox2d(path.At(first.impact.distance));
    const Vec2 normal = FromBox2d(first.impact.normal);
    // With radius 0.5, centre (3, 0) and normal (-1, 0), the touch lies at (3.5, 0).
    return {first.collider, centre - normal * radius, centre, normal, first.impact.distance};
}

std::vector<Handle<Collider>> Physics::CollidersAt(Vec2 point, std::uint32_t layers) {
    std::vector<Handle<Collider>> found;
    // A path without reach or radius searches at a single point. The tree's boxes are only rough,
    // so the exact test follows.
    for (const physics::Placement* placement : Space::Current()->Near({ToBox2d(point), {0, 0}}, layers)) {
        if (placement->shape.SeparationFrom(ToBox2d(point)).distance <= 0) found.push_back(placement->collider);
    }
    return found;
}

PhysicsWorld::PhysicsWorld() : space_(std::make_unique<Space>()) {
    world = this;
}

PhysicsWorld::~PhysicsWorld() {
    world = nullptr;
}

void PhysicsWorld::Step(float seconds) {
    std::erase_if(bodies_, [](Handle<Body> body) {
        // Clearing the flag along with the entry lets OnEnable list the body again later.
        if (body) body->listed_ = body->Running();
        return !body || !body->listed_;
    });
    // Bodies that a handler adds wait for the next step.
    const std::size_t count = bodies_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Goes by index and copies the handle, since a handler may grow the list and move its
        // storage, or destroy a body whose turn is still to come.
        if (const Handle<Body> body = bodies_[i]) physics::Flight(*space_, *body).Run(seconds);
    }
}

}  // namespace sf
