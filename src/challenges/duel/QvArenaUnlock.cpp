/*
 * Compares the player's duel points with the thresholds of arenas and bar events.
 */
#include "challenges/duel/QvArenaUnlock.h"

#include "platform/core/Log.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

template <class Goal>
int FirstReachedSince(int before, const std::vector<Goal>& goals, int Goal::*points) {
    const int now = QvGameResources::Instance->DuelXP();
    for (const Goal& goal : goals) {
        // The old points are excluded and the new ones included: going from 100 to 200 over goals
        // of 100, 150 and 200 returns 150, the first match in list order.
        if (before < goal.*points && goal.*points <= now) return goal.*points;
    }
    return 0;
}

}  // namespace

void QvArenaUnlock::OnCreate() {
    if (!Instance) Instance = *this;
}

int QvArenaUnlock::ActiveArenaIndex() const {
    const int points = QvGameResources::Instance->DuelXP();
    Log("XP for content is {}", points);
    // Searching from the end finds the highest arena if the thresholds ascend. Index 0 is the
    // fallback, also for an empty list.
    for (int i = static_cast<int>(arenas.size()) - 1; i > 0; --i) {
        if (arenas[i].xpUnlock <= points) return i;
    }
    return 0;
}

int QvArenaUnlock::CheckForNewArena() const {
    return FirstReachedSince(pointsBeforePlay, arenas, &ArenaInfo::xpUnlock);
}

int QvArenaUnlock::CheckForBarEvents() const {
    return FirstReachedSince(pointsBeforePlay, barEvents, &BarEvents::pointsToReach);
}

}  // namespace sf
