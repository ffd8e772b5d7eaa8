#pragma once

#include <vector>

#include "platform/Engine.h"

namespace sf {

/// A closed box of unbreakable bricks with the play field's measures, for measuring and testing the physics.
namespace arena {

using Polygon = std::vector<Vec2>;

inline constexpr int kColumns = 9;
inline constexpr float kCell = 1.5f;
inline constexpr float kHalfWidth = kColumns * kCell / 2;
/// The lane under the cells is always free.
inline constexpr Rect kInside{{-kHalfWidth, -kHalfWidth - kCell}, {kHalfWidth, kHalfWidth}};
inline constexpr float kBallRadius = 0.2f;
inline constexpr float kBallSpeed = 25;

inline Polygon Box(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

inline Polygon Square(int row, int column) {
    const Vec2 corner = Vec2{column, row} * kCell - Vec2{kHalfWidth, kHalfWidth};
    return Box(corner, corner + Vec2{kCell, kCell});
}

/// The four walls, and a square or a triangle in about half the cells.
inline std::vector<Polygon> RandomField(RandomStream& random) {
    const Vec2 low = kInside.min - Vec2{1, 1};
    const Vec2 high = kInside.max + Vec2{1, 1};
    std::vector<Polygon> field{Box(low, {kInside.min.x, high.y}), Box({kInside.max.x, low.y}, high),
                               Box(low, {high.x, kInside.min.y}), Box({low.x, kInside.max.y}, high)};
    for (int cell = 0; cell < kColumns * kColumns; ++cell) {
        if (random.Int(0, 2) == 0) continue;
        Polygon& brick = field.emplace_back(Square(cell / kColumns, cell % kColumns));
        if (random.Int(0, 3) == 0) brick.erase(brick.begin() + random.Int(0, 4));
    }
    return field;
}

inline Vec2 RandomLaunchPoint(RandomStream& random) {
    return {random.Real(-kHalfWidth + 1, kHalfWidth - 1), kInside.min.y + kCell / 2};
}

inline Vec2 RandomAim(RandomStream& random) {
    return Vec2::FromAngle(random.Real(5, 175));
}

inline Collider& AddSolid(Node& parent, const Polygon& polygon) {
    return parent.AddChild("solid").Add<Collider>().SetPolygon(polygon);
}

inline Body& AddBall(Node& parent, Vec2 at, Vec2 direction) {
    Node& ball = parent.AddChild("ball", at);
    ball.Add<Collider>().SetCircle(kBallRadius);
    Body& body = ball.Add<Body>();
    body.velocity = direction * kBallSpeed;
    return body;
}

}  // namespace arena

}  // namespace sf
