#pragma once

#include "platform/scene/Node.h"

namespace sf {

/// The scale that an idle item shrinks to.
inline constexpr float kWaverSmall = 0.8f;

/// The endless idle motion of an item: half a turn while its scale goes from one value to the other, and half back.
Routine WaverBetween(Handle<Node> part, float fromScale, float toScale, Clock clock);

}  // namespace sf
