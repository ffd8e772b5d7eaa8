#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/detail/Shape.h"

namespace sf::physics {

inline b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// A collider as it lies in the world.
struct Placement {
    Collider* collider = nullptr;
    Shape shape;
    int proxy = b2_nullNode;
};

/// A circle on its way along a unit direction.
struct Path {
    b2Vec2 from;
    b2Vec2 direction;
    float reach = 0;
    float radius = 0;

    b2Vec2 At(float distance) const { return from + distance * direction; }
};

/// The first of the things that a path has met.
struct FirstHit {
    Collider* collider = nullptr;
    Impact impact;

    void Offer(Collider& candidate, const Impact& at) {
        if (!collider || at.Precedes(impact)) *this = {&candidate, at};
    }
    /// Offers the placement if the path meets it.
    void Sweep(const Placement& placement, const Path& path);
};

/// Everything that balls can meet, in a tree that finds what lies near a path.
class Space {
public:
    Space();
    ~Space();

    /// The run's space; null outside a run.
    static Space* Current();
    static Shape WorldShapeOf(const Collider& collider);

    /// The collider is placed anew before the next search.
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    /// What lies near a path on the given layers. The list is good until the next search.
    const std::vector<const Placement*>& Near(const Path& path, std::uint32_t layers);
    FirstHit Cast(const Path& path, std::uint32_t layers);

    /// The tree's way of reporting to `Near`.
    bool QueryCallback(int proxy);

private:
    void Place(Collider& collider);

    b2DynamicTree tree_;
    std::vector<Handle<Collider>> stale_;
    std::vector<const Placement*> near_;
    std::uint32_t searchedLayers_ = 0;
};

}  // namespace sf::physics
