#pragma once

#include <string_view>

namespace sf {

class Node;

/// How bricks treat what touches them. A bouncy ball is plain to them.
enum class BallMode { NoBall, Plain, Strong, Fire, Ice };

inline constexpr std::string_view kBallTag = "ball";
inline constexpr std::string_view kStrongBallName = "strongBall";
inline constexpr std::string_view kFireBallName = "fireBall";
inline constexpr std::string_view kIceBallName = "iceBall";

bool IsBall(const Node& node);
/// Told by the node's tag and name.
BallMode BallModeOf(const Node& node);

}  // namespace sf
