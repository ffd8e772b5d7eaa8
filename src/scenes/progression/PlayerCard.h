#pragma once

#include "platform/scene/Node.h"
#include "ui/card/QvProfileImage.h"

namespace sf {

/// An avatar in its frame, `size` pixels square.
QvProfileImage& AddProfileImage(Node& parent, Vec2 at, float size);

}  // namespace sf
