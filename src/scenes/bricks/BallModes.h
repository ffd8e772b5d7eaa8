#pragma once

#include "platform/scene/Node.h"

namespace sf {

class Image;

/// Gives a ball that has its `Body` the five modes and the nudge, and lets it through open switch bricks.
void AddBallModes(Node& ball, Image& picture, Collider& collider);

}  // namespace sf
