#pragma once

#include "scenes/menu/MenuSlots.h"

namespace sf {

/// The menu's screen with its bars and map, and the layers above it; returns the places left for the features.
MenuSlots BuildMenuScreen(QvUIMainController& ui, Node& services);

/// The scrolling list of levels on the level tab's page.
void BuildLevelMap(Node& page, QvUIMainController& ui, Node& services);

}  // namespace sf
