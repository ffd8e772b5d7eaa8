/*
 * Keeps the player's entry in the same vector as the rivals, sorts it and numbers the rows.
 * `Setup` must run first, because it adds the player's row that the updates look up. While the
 * player is behind every rival, the rank is an estimate and not a place in the list, which both
 * the ranking and the focusing allow for.
 */
#include "ui/leaderboard/LeaderboardManager.h"

#include <algorithm>
#include <tuple>

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "progression/Stock.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/leaderboard/LeaderboardInfoCard.h"

namespace sf {
namespace {

// A player behind every rival passes this many unseen players with each level.
constexpr int kRanksPerLevel = 60;

// Higher level first, then more trophies, then the name in ascending order. The names are swapped
// between the two sides to turn their direction round: at equal level and trophies, "Ann" comes
// before "Bob".
bool RanksAbove(const LeaderboardManager::RankingData& a, const LeaderboardManager::RankingData& b) {
    return std::tie(b.levelReached, b.trophies, a.playerName) < std::tie(a.levelReached, a.trophies, b.playerName);
}

}  // namespace

void LeaderboardManager::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
}

void LeaderboardManager::Setup() {
    focusPlayer->OnClick(*this, &LeaderboardManager::FocusMyPlace, true);
    focusFirstPlace->OnClick(*this, &LeaderboardManager::FocusFirstPlace, false);
    leaderboardIcon->onClick.Add(*this, [this] {
        QvUIMainController::Instance->LeaderboardToggle();
        FocusMyPlace(false);
    });

    const QvGameResources& store = *QvGameResources::Instance;
    // The player goes in at the back, where `UpdateRankingData` looks for a player not yet
    // counted.
    rankingData.push_back({.playerName = store.PlayerName(),
                           .trophies = store.Stars(),
                           .frameIndex = store.FrameIndex(),
                           .avatarIndex = store.AvatarIndex(),
                           .levelReached = NextLevelNumber(),
                           .isYourData = true});
    rankingDataList->Setup(rankingData);
    UpdateRankingData();
}

void LeaderboardManager::UpdateDataAmount(int stars, int level, const std::string& playerName, int frameIndex,
                                          int avatarIndex) {
    // Overwrites the row where it stands. Its rank falls back to 0 until the next line ranks the
    // list again.
    myRanking() = {playerName, stars, frameIndex, avatarIndex, level, true};
    UpdateRankingData();
    rankingDataList->UpdateContent(rankingData);
    ReportClick("leaderboard_open");
}

void LeaderboardManager::UpdateRankingData() {
    if (!isPlayerCounted && rankingData.back().isYourData) {
        // Compares with the last rival, who sits just before the player, so there must be at least
        // one rival. An equal level is enough, even with fewer trophies. This has to happen before
        // the sort moves the rows.
        isPlayerCounted = rankingData.back().levelReached >= rankingData.at(rankingData.size() - 2).levelReached;
    }
    std::ranges::stable_sort(rankingData, RanksAbove);
    int rank = 0;
    for (RankingData& row : rankingData) row.rank = ++rank;
    // Replaces the list position that the loop has just written. With a `maxPlayerAmount` of 10000
    // and next level 5, the rank is 10000 - 60 * 5 = 9700.
    if (!isPlayerCounted) myRanking().rank = maxPlayerAmount - kRanksPerLevel * NextLevelNumber();
}

LeaderboardManager::RankingData& LeaderboardManager::myRanking() {
    // Sorting moves the player's row, so it is searched for on each call. The reference names a
    // slot in the vector and may mean another row after the next sort.
    const auto row = std::ranges::find(rankingData, true, &RankingData::isYourData);
    if (row == rankingData.end()) Fail("The leaderboard has not been set up");
    return *row;
}

void LeaderboardManager::FocusMyPlace(bool instant) {
    // An estimated rank is no index into the list. The player is then the last row, and the view
    // jumps there whatever `instant` says.
    if (!isPlayerCounted) return FocusLastPlace(true);
    rankingDataList->FocusElement(myRanking().rank - 1, instant);
}

void LeaderboardManager::FocusLastPlace(bool instant) {
    rankingDataList->FocusElement(static_cast<int>(rankingData.size()) - 1, instant);
}

void LeaderboardManager::FocusFirstPlace(bool instant) {
    rankingDataList->FocusElement(0, instant);
}

}  // namespace sf
