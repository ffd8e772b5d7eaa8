#pragma once

#include "platform/scene/Node.h"

// Endless idle motions, on real time in the interface and game time in the world. Each takes over one property of
// the node, around the value that it has now, and gives the node back.

namespace sf::kit {

Node& Spin(Node& node, float degreesPerSecond);
/// Floats up and down, by a height in the parent's units.
Node& Bob(Node& node, float height = 10, float period = 2.4f);
/// Rocks from side to side.
Node& Sway(Node& node, float degrees = 6, float period = 2.8f);
/// Swells and shrinks by a share of its scale.
Node& Pulse(Node& node, float share = 0.04f, float period = 1.4f);

}  // namespace sf::kit
