#pragma once

#include <string_view>

namespace sf {

/// The physics layers. Balls meet every layer but that of the switch bricks which are off; the aim sees only walls.
constexpr int kBallsLayer = 8;
constexpr int kWallsLayer = 9;
constexpr int kSpecialBallLayer = 10;
constexpr int kTransparentBrickLayer = 11;

constexpr std::string_view kBallTag = "ball";

}  // namespace sf
