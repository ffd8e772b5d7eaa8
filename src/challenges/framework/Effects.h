#pragma once

#include "platform/scene/Node.h"

// The small reactions that the challenges' pieces share, in game time.
namespace sf::effects {

constexpr float kGlowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;

Routine ShowFor(Handle<Node> node, float seconds = kGlowSeconds);
Routine ShrinkAway(Handle<Node> node, float seconds = kShrinkSeconds);
/// Each jitters a node by up to `amplitude` times the seconds left, and ends where it began.
Routine ShakePosition(Handle<Node> node, float amplitude, float seconds);
Routine ShakeScale(Handle<Node> node, float amplitude, float seconds);

}  // namespace sf::effects
