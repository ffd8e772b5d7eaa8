#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// Remembers for the whole run which kind of level is played, and how often the same level has been lost in a row.
class QvGameManager : public Component {
public:
    enum class LevelMode { Normal, AlienInvasionEvent, MissionSurvival, SpaceExplorer };

    struct LeveLoseCheck {
        /// A level's index.
        int levelNum = 0;
        int lostCount = 0;
    };

    static inline Handle<QvGameManager> Instance;
    static constexpr int kRegularLevels = 130;
    static constexpr int kEventLevels = 10;

    bool ConnectedToNetwork = false;
    /// The duel's opponent: 1 the computer, 2 a friend.
    int pongMode = 0;
    int choosenPaidPropIndex = 0;
    int regularLevelsAmount = kRegularLevels;
    LevelMode levelMode = LevelMode::Normal;
    LeveLoseCheck levelLoseCheck;

    void OnCreate() override;
    void OnStart() override { CheckInternetConnection(); }

    /// Only a loss of another level starts the count over; a win does not.
    void LeveLost(int levelNum);
    void CheckInternetConnection();
    bool CheckInternetConnectionBool();
    void ShowPaidProp(int propIndex);
};

}  // namespace sf
