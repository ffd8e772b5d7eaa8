#pragma once

#include "platform/core/Math.h"

namespace sf {

constexpr Vec2 kCanvasSize{1080, 1920};
constexpr float kPixelsPerUnit = 75;

/// The view of the world. Every scene starts with the world's origin at the centre of the canvas.
namespace Camera {

/// The world point at the centre of the canvas.
Vec2 Position();
void SetPosition(Vec2 position);

Vec2 ToCanvas(Vec2 worldPoint);
Vec2 ToWorld(Vec2 canvasPoint);

}  // namespace Camera
}  // namespace sf
