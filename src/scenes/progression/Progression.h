#pragma once

#include "scenes/menu/MenuSlots.h"

namespace sf {

/// All of the features below, each with its way in from the menu.
void BuildProgression(MenuSlots& menu);

void BuildStoreTab(MenuSlots& menu);
void BuildEvent(MenuSlots& menu);
void BuildQuests(MenuSlots& menu);
void BuildDailyRewards(MenuSlots& menu);
void BuildPiggyBank(MenuSlots& menu);
void BuildLuckyTime(MenuSlots& menu);
void BuildStickers(MenuSlots& menu);
void BuildPlayerCard(MenuSlots& menu);
void BuildLeaderboard(MenuSlots& menu);

}  // namespace sf
