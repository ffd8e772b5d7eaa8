#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// Marks the glass templates. What glass does is in `QvBrick`.
class QvGlassBrick : public Component {};

}  // namespace sf
