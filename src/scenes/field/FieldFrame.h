#pragma once

#include "platform/scene/Node.h"

namespace sf {

/// The dark, outlined panel behind a field that covers a rectangle of the world.
Node& AddFieldFrame(Node& world, const Rect& area);

/// A solid block on the walls' layer.
Node& AddWall(Node& world, std::string name, const Rect& area);

}  // namespace sf
