#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sf {

/// The duel's arenas and the duel points that they take. Nothing awards points yet, so nothing unlocks.
class QvArenaUnlock : public Component {
public:
    static inline Handle<QvArenaUnlock> Instance;

    struct ArenaInfo {
        std::string arenaName;
        int xpUnlock = 0;
    };
    struct BarEvents {
        int pointsToReach = 0;
        std::string eventNotifDescription;
    };

    std::vector<ArenaInfo> arenas;
    std::vector<BarEvents> barEvents;
    int pointsBeforePlay = 0;

    /// The last arena that the player has the points for.
    int ActiveArenaIndex() const;
    /// The points of the first arena, or event, reached since `pointsBeforePlay`; 0 for none.
    int CheckForNewArena() const;
    int CheckForBarEvents() const;

    void UnlockArenas() {}
    void SetBarInfo() {}
    void SetContentPos() {}
    void UnlockEvent(int /*xpPoints*/) {}
    void UnlockArena(int /*xpPoints*/) {}
    void ContinueButtonClicked() {}

    void OnCreate() override;
};

}  // namespace sf
