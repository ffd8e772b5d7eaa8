#pragma once

namespace sf {

/// Walls and bricks: what balls bounce off and the aim line stops at.
inline constexpr int kWallsLayer = 9;
/// A switch brick that balls pass through.
inline constexpr int kTransparentBrickLayer = 10;
/// "balls" and "specialBall": a normal ball, and one in any other mode.
inline constexpr int kBallsLayer = 11;
inline constexpr int kSpecialBallLayer = 12;

}  // namespace sf
