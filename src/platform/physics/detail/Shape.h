#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <array>
#include <optional>
#include <span>

namespace sf::physics {

/// Overlaps shallower than this are rounding, and count as touching.
inline constexpr float kSlop = 1e-3f;

/// Where a moving circle first touches a shape.
struct Impact {
    float distance = 0;
    b2Vec2 normal{0, 0};
    bool onFace = false;

    /// Whether this impact comes first. A face wins a tie with a corner, so shapes laid in a row are one flat wall.
    bool Precedes(const Impact& other) const;
};

/// How far a point lies outside a shape (negative inside it), and the shortest way out.
struct Separation {
    float distance = 0;
    b2Vec2 normal{0, 1};
};

/// A convex polygon or a circle, in world units.
class Shape {
public:
    static Shape Circle(b2Vec2 centre, float radius);
    /// The corners may run either way round. A polygon without area is empty.
    static Shape Polygon(std::span<const b2Vec2> corners);

    bool IsEmpty() const { return count_ == 0; }
    const b2AABB& Bounds() const { return bounds_; }

    Separation SeparationFrom(b2Vec2 point) const;
    /// Sweeps a circle along a unit direction, exactly. A circle that starts inside the shape leaves it freely.
    std::optional<Impact> Sweep(b2Vec2 from, b2Vec2 direction, float reach, float radius) const;

private:
    std::optional<Impact> SweepFaces(b2Vec2 from, b2Vec2 direction, float radius) const;
    std::optional<Impact> SweepCorners(b2Vec2 from, b2Vec2 direction, float radius) const;
    b2Vec2 CornerAfter(int i) const { return corners_[i + 1 == count_ ? 0 : i + 1]; }

    /// A circle is a single corner with a radius.
    std::array<b2Vec2, b2_maxPolygonVertices> corners_{};
    std::array<b2Vec2, b2_maxPolygonVertices> normals_{};
    int count_ = 0;
    float radius_ = 0;
    b2AABB bounds_{};
};

}  // namespace sf::physics
