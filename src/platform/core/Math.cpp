/*
 * Inverts affine maps and boxes mapped rectangles.
 */
#include "platform/core/Math.h"

namespace sf {

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The old origin must map back to zero, hence its negated image under the inverted axes.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute reaches add up: a 4 by 2 rectangle turned by 90 degrees gets a 2 by 4 box.
    return Rect::Around(Point(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace sf
