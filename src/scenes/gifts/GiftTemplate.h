#pragma once

#include "platform/scene/Node.h"

namespace sf {

/// The gift as an object of a field cell.
Template GiftTemplate();

}  // namespace sf
