#pragma once

#include "platform/scene/Node.h"

namespace sf {

/// The game's mascot, 400 pixels tall, waving.
Node& AddAstronaut(Node& parent, Vec2 at);

}  // namespace sf
