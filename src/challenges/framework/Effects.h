#pragma once

#include "platform/scene/Node.h"

// The small reactions that the challenges' pieces share, in game time.
namespace sf::effects {

constexpr float kGlowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;

Routine ShowFor(Handle<Node> node, float seconds = kGlowSeconds);
Routine ShrinkAway(Handle<Node> node, float seconds = kShrinkSeconds);
/// A random offset of up to `amplitude` times the seconds that a shake has left.
Vec2 Jitter(float amplitude, float secondsLeft);

}  // namespace sf::effects
