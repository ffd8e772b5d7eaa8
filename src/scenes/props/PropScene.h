#pragma once

#include "platform/core/Math.h"

namespace sf {

class Node;
class QvLevelSetter;
struct FieldSlots;

/// The windows before a level: the prop screen, the reveal of a random prop and the offer of help balls.
void BuildPropWindows(FieldSlots& field);

/// The level in small, on a square of the given side.
void AddMiniature(Node& parent, QvLevelSetter& setter, Vec2 at, float side);

}  // namespace sf
