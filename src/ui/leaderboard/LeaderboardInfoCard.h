#pragma once

#include <vector>

#include "ui/leaderboard/LeaderboardManager.h"
#include "ui/lists/CustomScrollRect.h"
#include "ui/lists/ScrollableList.h"

namespace sf {

class Label;
class QvProfileImage;

/// One row of the leaderboard.
class LeaderboardInfoCard : public ScrollableItem<LeaderboardManager::RankingData> {
public:
    /// The badge of `range` ranks from `startRank` on.
    struct Rank {
        int startRank = 1;
        int range = 1;
        Handle<Node> rankImg;
        /// May be absent.
        Handle<Label> rank;
    };

    std::vector<Handle<Label>> playerName;
    std::vector<Handle<Label>> trophiesAmount;
    std::vector<Handle<Label>> levelReached;
    std::vector<Rank> ranks;
    /// Shown on the player's row, and on every other row.
    std::vector<Handle<Node>> yourData;
    std::vector<Handle<Node>> othersData;
    Handle<QvProfileImage> avatar;

    void SetData(const LeaderboardManager::RankingData& row) override;

private:
    void ShowBadge(const LeaderboardManager::RankingData& row);
};

class RankingData_CustomScrollRect : public CustomScrollRect<LeaderboardManager::RankingData> {};

class ScrollableListRankingData : public ScrollableList<LeaderboardManager::RankingData> {
public:
    int scrollIndex = 0;

    void DoScroll() { FocusElement(scrollIndex); }
};

}  // namespace sf
