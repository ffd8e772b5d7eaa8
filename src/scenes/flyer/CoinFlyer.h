#pragma once

namespace sf {

struct MenuSlots;

/// The saucer on the map, the window that announces it, and the showcase that pays its coins.
void BuildCoinFlyer(MenuSlots& menu);

}  // namespace sf
