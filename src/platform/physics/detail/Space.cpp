/*
 * Holds the placed colliders in a Box2D tree and finds those near a path. Changes are only noted
 * at first; Near places the stale colliders, then queries the tree, which reports back through
 * QueryCallback. Cast narrows that list to the first solid hit. The list is a shared buffer, so a
 * new search must not start while an earlier result is being read.
 */
#include "platform/physics/detail/Space.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace sf::physics {
namespace {

Space* current = nullptr;

}  // namespace

void FirstHit::Sweep(const Placement& placement, const Path& path) {
    if (const auto at = placement.shape.Sweep(path.from, path.direction, path.reach, path.radius)) {
        Offer(*placement.collider, *at);
    }
}

Space::Space() {
    current = this;
}

Space::~Space() {
    current = nullptr;
}

Space* Space::Current() {
    return current;
}

Shape Space::WorldShapeOf(const Collider& collider) {
    const Affine& world = collider.node().World();
    // A collider that was never given a shape comes this way too, and its radius of 0 makes an
    // empty circle.
    if (collider.corners_.empty()) {
        return Shape::Circle(ToBox2d(world.Point(collider.centre_)), collider.radius_ * world.xAxis.Length());
    }
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    std::ranges::transform(collider.corners_, corners.begin(), [&](Vec2 at) { return ToBox2d(world.Point(at)); });
    return Shape::Polygon({corners.data(), collider.corners_.size()});
}

void Space::MarkStale(Collider& collider) {
    // However often a collider changes between two searches, it is listed and placed once.
    if (!std::exchange(collider.stale_, true)) stale_.push_back(collider);
}

void Space::Remove(Collider& collider) {
    if (!collider.placement_) return;
    // The tree holds a plain pointer to the placement, so the proxy goes first.
    tree_.DestroyProxy(collider.placement_->proxy);
    collider.placement_.reset();
}

void Space::Place(Collider& collider) {
    collider.stale_ = false;
    // A trigger on a body's node is not a ball and stays in the tree.
    collider.isBall_ = !collider.isTrigger && collider.node().Get<Body>();
    const Shape shape = collider.Running() && !collider.isBall_ ? WorldShapeOf(collider) : Shape();
    if (shape.IsEmpty()) {
        Remove(collider);
    } else if (collider.placement_) {
        collider.placement_->shape = shape;
        tree_.MoveProxy(collider.placement_->proxy, shape.Bounds(), {0, 0});
    } else {
        // The placement lives on the heap, so the address given to the tree holds until Remove;
        // later changes overwrite its shape in place.
        collider.placement_ = std::make_unique<Placement>(&collider, shape);
        collider.placement_->proxy = tree_.CreateProxy(shape.Bounds(), collider.placement_.get());
    }
}

const std::vector<const Placement*>& Space::Near(const Path& path, std::uint32_t layers) {
    for (const Handle<Collider> collider : stale_) {
        // The handle is empty if the collider was destroyed after it was marked.
        if (collider) Place(*collider);
    }
    stale_.clear();

    const b2Vec2 end = path.At(path.reach);
    const b2Vec2 margin(path.radius, path.radius);
    near_.clear();
    searchedLayers_ = layers;
    // The box spans the whole way of the circle: from (0, 0) to (4, 3) at radius 0.5 it runs from
    // (-0.5, -0.5) to (4.5, 3.5).
    tree_.Query(this, {b2Min(path.from, end) - margin, b2Max(path.from, end) + margin});
    return near_;
}

bool Space::QueryCallback(int proxy) {
    const auto* placement = static_cast<const Placement*>(tree_.GetUserData(proxy));
    if (searchedLayers_ & LayerMask(placement->collider->node().layer)) near_.push_back(placement);
    // True tells the tree to go on; false would end the query at the first find.
    return true;
}

FirstHit Space::Cast(const Path& path, std::uint32_t layers) {
    FirstHit first;
    for (const Placement* placement : Near(path, layers)) {
        if (!placement->collider->isTrigger) first.Sweep(*placement, path);
    }
    return first;
}

}  // namespace sf::physics
