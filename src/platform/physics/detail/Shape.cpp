/*
 * Answers two questions about a circle or a convex polygon: how far a point lies from it, and
 * where a moving circle first touches it. A sweep treats the moving circle as a point and grows
 * the shape by its radius, so faces shift outward and corners become circles. Polygons are stored
 * counterclockwise with outward normals, and the face tests rely on that. An empty shape has no
 * corners, and sweeps never hit it.
 */
#include "platform/physics/detail/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sf::physics {
namespace {

// Faces reach this far past their ends, so that rounding opens no crack between neighbours.
constexpr float kSeam = 1e-4f;
// A corner must be this much nearer than a face to win.
constexpr float kTie = 2e-3f;
// Compared with twice the area, as DoubledArea returns it.
constexpr float kLeastArea = 1e-6f;
// Motion this close to parallel slides along a surface without touching it.
constexpr float kParallel = 1e-6f;

// Adds up a fan of triangles from the first corner. A unit square gives 2 counterclockwise and -2
// clockwise; fewer than three corners give 0 and so an empty polygon.
float DoubledArea(std::span<const b2Vec2> corners) {
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return area;
}

Separation SeparationOfPoints(b2Vec2 from, b2Vec2 point) {
    b2Vec2 offset = point - from;
    const float distance = offset.Normalize();
    // Points that coincide have no direction between them, so the default upward normal stands in.
    return distance > 0 ? Separation{distance, offset} : Separation{};
}

}  // namespace

bool Impact::Precedes(const Impact& other) const {
    if (onFace == other.onFace) return distance < other.distance;
    // A face at 1.001 precedes a corner at 1.000, since the corner is not nearer by the full
    // 0.002.
    return distance < other.distance + (onFace ? kTie : -kTie);
}

Shape Shape::Circle(b2Vec2 centre, float radius) {
    Shape shape;
    if (!(radius > 0)) return shape;
    shape.count_ = 1;
    shape.corners_[0] = centre;
    shape.radius_ = radius;
    shape.bounds_ = {centre - b2Vec2(radius, radius), centre + b2Vec2(radius, radius)};
    return shape;
}

Shape Shape::Polygon(std::span<const b2Vec2> corners) {
    Shape shape;
    const float area = DoubledArea(corners);
    // The negated comparison also turns away an area that is not a number.
    if (!(std::abs(area) > kLeastArea) || corners.size() > shape.corners_.size()) return shape;

    shape.count_ = static_cast<int>(corners.size());
    if (area > 0) {
        std::ranges::copy(corners, shape.corners_.begin());
    } else {
        std::ranges::reverse_copy(corners, shape.corners_.begin());
    }
    shape.bounds_ = {corners[0], corners[0]};
    for (int i = 0; i < shape.count_; ++i) {
        // Crossing an edge with 1 turns it a quarter clockwise: the bottom edge (1, 0) gets the
        // normal (0, -1), which points outward only in a counterclockwise polygon.
        shape.normals_[i] = b2Cross(shape.CornerAfter(i) - shape.corners_[i], 1.0f);
        shape.normals_[i].Normalize();
        shape.bounds_.Combine({shape.corners_[i], shape.corners_[i]});
    }
    return shape;
}

Separation Shape::SeparationFrom(b2Vec2 point) const {
    if (count_ == 1) {
        Separation separation = SeparationOfPoints(corners_[0], point);
        separation.distance -= radius_;
        return separation;
    }

    // Inside, every height is negative or zero, and the greatest belongs to the nearest face,
    // which is the shortest way out.
    Separation outermost{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < count_; ++i) {
        const float height = b2Dot(normals_[i], point - corners_[i]);
        if (height > outermost.distance) outermost = {height, normals_[i]};
    }
    if (outermost.distance <= 0) return outermost;

    Separation nearest{std::numeric_limits<float>::max()};
    for (int i = 0; i < count_; ++i) {
        const b2Vec2 offset = point - corners_[i];
        const float height = b2Dot(normals_[i], offset);
        // Only a face that the point is in front of can be nearest. If the point lies beside that
        // face, the height is the answer; past its ends, a corner is. For the unit square, (2, 2)
        // is past both of its faces and measures about 1.41 from (1, 1).
        if (height <= 0) continue;
        const b2Vec2 edge = CornerAfter(i) - corners_[i];
        const float along = b2Dot(offset, edge);
        if (along >= 0 && along <= edge.LengthSquared()) return {height, normals_[i]};
        const Separation corner = SeparationOfPoints(along < 0 ? corners_[i] : CornerAfter(i), point);
        if (corner.distance < nearest.distance) nearest = corner;
    }
    return nearest;
}

std::optional<Impact> Shape::Sweep(b2Vec2 from, b2Vec2 direction, float reach, float radius) const {
    std::optional<Impact> impact = count_ > 1 ? SweepFaces(from, direction, radius) : std::nullopt;
    // A polygon's own radius is 0, so this sum serves both kinds of shape.
    if (!impact) impact = SweepCorners(from, direction, radius + radius_);
    if (!impact || impact->distance > reach) return std::nullopt;
    // Refusing a start inside the shape is what lets an overlapped ball leave.
    if (SeparationFrom(from).distance < radius - kSlop) return std::nullopt;
    return impact;
}

// A line enters a convex shape once, so the first face that it is found to enter is the only one.
std::optional<Impact> Shape::SweepFaces(b2Vec2 from, b2Vec2 direction, float radius) const {
    for (int i = 0; i < count_; ++i) {
        const float approach = -b2Dot(normals_[i], direction);
        const float gap = b2Dot(normals_[i], from - corners_[i]) - radius;
        // Passes over faces that the circle moves along or away from, or is already behind.
        if (approach < kParallel || gap < -kSlop) continue;

        // A gap of 0.3 closing at 0.6 per unit of way is met after 0.5. A gap slightly below zero
        // counts as none, so no impact lies behind the start.
        const float distance = std::max(gap, 0.0f) / approach;
        const b2Vec2 centre = from + distance * direction;
        const b2Vec2 tangent = b2Cross(1.0f, normals_[i]);
        if (b2Dot(tangent, centre - corners_[i]) < -kSeam || b2Dot(tangent, centre - CornerAfter(i)) > kSeam) continue;
        return Impact{distance, normals_[i], true};
    }
    return std::nullopt;
}

std::optional<Impact> Shape::SweepCorners(b2Vec2 from, b2Vec2 direction, float radius) const {
    std::optional<Impact> first;
    for (int i = 0; i < count_; ++i) {
        const b2Vec2 toCorner = corners_[i] - from;
        const float ahead = b2Dot(toCorner, direction);
        // The direction has unit length, so this is the corner's distance from the line of flight.
        const float aside = std::abs(b2Cross(direction, toCorner));
        // The seam keeps a ball that skims a flat wall from catching on the corners in it.
        if (ahead <= 0 || aside >= radius - kSeam) continue;

        // With the corner 4 ahead and 3 aside, a radius of 5 already reaches it and gives 0; with
        // 10 ahead, the touch comes at 10 - 4 = 6.
        const float distance = std::max(ahead - std::sqrt(radius * radius - aside * aside), 0.0f);
        if (first && first->distance <= distance) continue;
        first = Impact{distance, SeparationOfPoints(toCorner, distance * direction).normal, false};
    }
    return first;
}

}  // namespace sf::physics
