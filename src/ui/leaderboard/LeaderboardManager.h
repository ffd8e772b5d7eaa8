#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Button;
class RankingData_CustomScrollRect;

/// Ranks the player among a fixed list of rivals, on the device alone.
class LeaderboardManager : public Component {
public:
    struct RankingData {
        std::string playerName;
        /// Stars.
        int trophies = 0;
        int frameIndex = 0;
        int avatarIndex = 0;
        /// The number of the next level.
        int levelReached = 0;
        bool isYourData = false;
        /// From 1.
        int rank = 0;
    };

    static inline Handle<LeaderboardManager> Instance;

    Handle<RankingData_CustomScrollRect> rankingDataList;
    Handle<Button> leaderboardIcon;
    Handle<Button> focusFirstPlace;
    Handle<Button> focusPlayer;
    /// The rivals, best first; `Setup` adds the player.
    std::vector<RankingData> rankingData;
    /// The rank that a player behind every rival counts down from.
    int maxPlayerAmount = 0;
    /// The player has caught up with the last rival.
    bool isPlayerCounted = false;

    void OnCreate() override;

    void Setup();
    void UpdateDataAmount(int stars, int level, const std::string& playerName, int frameIndex, int avatarIndex);
    void UpdateRankingData();
    /// The player's row.
    RankingData& myRanking();

    void FocusMyPlace(bool instant);
    void FocusLastPlace(bool instant);
    void FocusFirstPlace(bool instant);
    void OpenPanel(bool /*open*/) {}
};

}  // namespace sf
