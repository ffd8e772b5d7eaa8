#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Node.h"

namespace sf {

namespace physics {
class Flight;
class Space;
struct Placement;
}  // namespace physics

constexpr std::uint32_t LayerMask(int layer) {
    return 1u << layer;
}
constexpr std::uint32_t kAllLayers = ~0u;

/// A shape that follows its node's world transform and lies on its node's layer. It is in the world while it runs.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Balls pass through a trigger and report entering it.
    bool isTrigger = false;

    /// In the node's own units.
    Collider& SetCircle(float radius, Vec2 centre = {});
    Collider& SetBox(Vec2 size, Vec2 centre = {});
    /// Convex, of at most eight corners.
    Collider& SetPolygon(const std::vector<Vec2>& corners);

    /// In the world.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    /// A circle's, in the node's own units; 0 for a polygon.
    float Radius() const { return radius_; }

    void OnEnable() override { Changed(); }
    void OnDisable() override;
    void OnMoved() override { Changed(); }

private:
    friend class physics::Flight;
    friend class physics::Space;

    void Changed();

    /// A polygon's corners; a circle has none.
    std::vector<Vec2> corners_;
    Vec2 centre_;
    float radius_ = 0;
    std::unique_ptr<physics::Placement> placement_;
    bool stale_ = false;
    /// A body's own circle, which nothing else meets.
    bool isBall_ = false;
};

/// Moves its node, whose `Collider` is a circle: it bounces without loss and never meets another body. It touches
/// nothing while it is at rest or its collider is off.
class Body : public Component {
public:
    Vec2 velocity;
    /// The layers that it bounces off and whose triggers it sets off.
    std::uint32_t collidesWith = kAllLayers;

    void OnEnable() override;
    void OnDisable() override { insideTriggers_.clear(); }

private:
    friend class physics::Flight;
    friend class PhysicsWorld;

    Handle<Collider> collider_;
    std::vector<Handle<Collider>> insideTriggers_;
    bool listed_ = false;
};

/// A bounce, told after the reflection. A handler may destroy, move or redirect anything.
struct Contact {
    Collider& other;
    Vec2 point;
    /// Out of the surface, toward the ball.
    Vec2 normal;
};

struct CastHit {
    /// Absent when nothing was hit.
    Handle<Collider> collider;
    /// Where the circle touches the surface, and where its centre is then.
    Vec2 point;
    Vec2 centre;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics {

/// The first solid collider that a moving circle meets: the very sweep that moves the balls.
CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers = kAllLayers);
/// The colliders, triggers included, that hold a world point.
std::vector<Handle<Collider>> CollidersAt(Vec2 point, std::uint32_t layers = kAllLayers);

}  // namespace Physics

/// The run's colliders and bodies. The application makes one before any node and drops it after the last.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Moves every body and delivers its contacts and triggers.
    void Step(float seconds);

private:
    friend class Body;

    std::unique_ptr<physics::Space> space_;
    std::vector<Handle<Body>> bodies_;
};

}  // namespace sf
