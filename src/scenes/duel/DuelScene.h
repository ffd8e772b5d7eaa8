#pragma once

#include "platform/scene/Node.h"

namespace sf {

struct MenuSlots;

void BuildDuelScene(Node& root);
/// The menu's duel tab, and the window with its rules.
void BuildDuelTab(MenuSlots& menu);

}  // namespace sf
