/*
 * Keeps the one shared view centre and converts points between world units and canvas pixels, each
 * conversion undoing the other.
 */
#include "platform/scene/Camera.h"

#include "platform/core/RunStatic.h"

namespace sf::Camera {
namespace {
RunStatic<Vec2> centre;
}

Vec2 Position() {
    return centre;
}

void SetPosition(Vec2 position) {
    centre = position;
}

Vec2 ToCanvas(Vec2 worldPoint) {
    // With the centre at (1, 0), the world point (3, 0) lands at (150, 0).
    return (worldPoint - Position()) * kPixelsPerUnit;
}

Vec2 ToWorld(Vec2 canvasPoint) {
    return canvasPoint / kPixelsPerUnit + Position();
}

}  // namespace sf::Camera
