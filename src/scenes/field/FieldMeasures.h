#pragma once

/// Where things are on the main play field. The world's origin is the middle of the canvas, and y points up.
namespace sf::field {

/// World units.
inline constexpr float kCellSize = 1.5f;  // On 9 columns; other widths scale their cells to fill the same square.
inline constexpr float kGridSize = 9 * kCellSize;
inline constexpr float kLeft = -kGridSize / 2;
inline constexpr float kRight = kGridSize / 2;
inline constexpr float kTop = 7.7f;
inline constexpr float kGridBottom = kTop - kGridSize;
inline constexpr float kLaunchY = -6.75f;
inline constexpr float kFloorY = -7.2f;
inline constexpr float kBallRadius = 0.2f;
inline constexpr float kLargestBallRadius = 0.35f;  // Any larger, and a resting ball would touch the floor or a wall.

/// Canvas pixels from the middle.
inline constexpr float kBoosterBarY = -690;  // The middle of the strip under the field.
inline constexpr float kBoosterBarHeight = 240;
inline constexpr float kBannerTop = -830;  // Everything below is kept clear for the banner.

/// Sorting orders. The cells are at 0.
inline constexpr int kBackdropOrder = -10;
inline constexpr int kOverCellsOrder = 10;
inline constexpr int kBallsOrder = 20;
inline constexpr int kHudOrder = 50;

}  // namespace sf::field
