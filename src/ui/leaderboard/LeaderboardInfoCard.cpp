/*
 * Fills a row view from one ranking entry. Views are reused for different entries, so each call
 * sets both the shown and the hidden parts anew.
 */
#include "ui/leaderboard/LeaderboardInfoCard.h"

#include "platform/Engine.h"
#include "ui/card/QvProfile.h"
#include "ui/card/QvProfileImage.h"

namespace sf {

void LeaderboardInfoCard::SetData(const LeaderboardManager::RankingData& row) {
    for (const Handle<Node> part : yourData) part->SetActive(row.isYourData);
    for (const Handle<Node> part : othersData) part->SetActive(!row.isYourData);
    for (const Handle<Label> label : playerName) {
        label->text = row.playerName == QvProfile::kDefaultName ? "You" : row.playerName;
    }
    for (const Handle<Label> label : levelReached) label->text = fmt::format("Lv {}", row.levelReached);
    for (const Handle<Label> label : trophiesAmount) label->SetNumber(row.trophies);
    ShowBadge(row);
    avatar->SetNewFrameAndAvatar(row.frameIndex, QvProfile::Instance->GetImageFromIndex(row.avatarIndex));
}

void LeaderboardInfoCard::ShowBadge(const LeaderboardManager::RankingData& row) {
    // Until the player is counted, the rank is an estimate that may fit no badge, so the last
    // badge stands in for it.
    const bool uncounted = row.isYourData && !LeaderboardManager::Instance->isPlayerCounted;
    for (const Rank& badge : ranks) {
        // With `startRank` 4 and `range` 7, rank 10 fits (10 - 4 = 6) and rank 11 does not.
        const bool inRange = row.rank >= badge.startRank && row.rank - badge.startRank < badge.range;
        // Comparing addresses picks out the last element itself, so `badge` has to stay a
        // reference.
        const bool shown = inRange || (uncounted && &badge == &ranks.back());
        badge.rankImg->SetActive(shown);
        if (shown && badge.rank) badge.rank->SetNumber(row.rank);
    }
}

}  // namespace sf
