/*
 * Builds the progression features one after another, handing the same `MenuSlots` to each of their
 * builders.
 */
#include "scenes/progression/Progression.h"

namespace sf {

void BuildProgression(MenuSlots& menu) {
    BuildStoreTab(menu);
    BuildEvent(menu);
    BuildQuests(menu);
    BuildPiggyBank(menu);
    BuildLuckyTime(menu);
    BuildStickers(menu);
    BuildPlayerCard(menu);
    BuildLeaderboard(menu);
    BuildDailyRewards(menu);
}

}  // namespace sf
