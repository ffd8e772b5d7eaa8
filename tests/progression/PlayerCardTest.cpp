/*
 * Covers the player's card and the leaderboard that shows it. The card's tests edit name, frame
 * and avatar through the editor and read them back after a relaunch. The leaderboard's tests place
 * the player among rivals from the tuning data, by playing position or by feeding figures straight
 * to the manager, and check the resulting rank and order.
 */
#include "progression/ProgressionTest.h"
#include "ui/card/QvProfile.h"
#include "ui/card/QvProfileImage.h"
#include "ui/leaderboard/LeaderboardManager.h"

namespace sf {
namespace {

using PlayerCard = ProgressionTest;

TEST_F(PlayerCard, IsStoredOnlyWhenConfirmedWithAName) {
    LaunchToMenu();
    Click("menu.profile");
    EXPECT_TRUE(game().Shows("Player name"));
    Click("profile.edit");
    Click("editor.avatar7");
    Click("editor.frame3");
    Click("editor.name");
    while (!TextField::Focused()->Text().empty()) TextField::Focused()->EraseLast();
    // A lone space must count as an empty name. The refused save leaves the stored name and avatar
    // untouched.
    game().Type(" ");
    Click("editor.save");
    EXPECT_TRUE(game().Shows("Name can't be empty"));
    EXPECT_EQ(std::tuple(store().PlayerName(), store().AvatarIndex()), std::tuple("Player", 0));
    game().Back();

    Click("editor.name");
    // The limit counts characters, not bytes: the part up to the last Ж has 16 characters but
    // takes 25 bytes in UTF-8.
    game().Type("Zoë <&> ЖЖЖЖЖЖЖЖ and more");
    EXPECT_TRUE(game().Shows("16/16")) << "the limit";
    Click("editor.save");
    EXPECT_EQ(Reported("profile_frame_3_click") + Reported("profile_avatar_7_click"), 2);
    ComeBackAfter(0);
    // Frame and avatar were picked before the refused save and not again, so the editor must have
    // kept them.
    EXPECT_EQ(std::tuple(store().PlayerName(), store().FrameIndex()), std::tuple("Zoë <&> ЖЖЖЖЖЖЖЖ", 3));
    EXPECT_TRUE(game().Shows("Zoë <&>")) << "on the menu's card";
    EXPECT_EQ(QvProfile::Instance->profileImageMenu->avatarImage->sprite, Sprite("avatars/penguin"));
}

TEST_F(PlayerCard, SurvivesPicturesThatThisVersionLacks) {
    // Indices far beyond the pictures must neither stop the launch nor hide the name in the ranks.
    player.GameProfile = {99, 99, "Ada"};
    LaunchToMenu();
    Click("map.ranks");
    EXPECT_TRUE(game().Shows("Ada"));
}

using Leaderboard = ProgressionTest;

TEST_F(Leaderboard, CountsThePlayerOnceLevelWithTheLastRival) {
    const std::vector<Data> rivals = Data::Load("tuning/leaderboard")["rows"].Items();
    // One level below the last rival, so the player is not yet counted among them.
    SetNextLevel(rivals.back()["level"].Int() - 1);
    LaunchToMenu();
    LeaderboardManager& board = *LeaderboardManager::Instance;
    Click("map.ranks");
    // Below the rivals the rank is an estimate, 60 places for each level: with `LevelReached` at 5
    // it lies 60 * 5 + 120 = 420 above the bottom.
    EXPECT_EQ(board.myRanking().rank, board.maxPlayerAmount - 60 * player.LevelReached - 120);
    EXPECT_THAT(game().Texts(), testing::IsSupersetOf({std::string("You"), std::to_string(board.myRanking().rank)}));
    EXPECT_EQ(Reported("leaderboard_open_click"), 2);
    Click("ranks.close");

    // Now level with the last rival, the player takes the place right after the listed ones.
    store().SetLevelReached(player.LevelReached + 1);
    Click("map.ranks");
    EXPECT_EQ(board.myRanking().rank, std::ssize(rivals) + 1);
    Click("ranks.top");
    EXPECT_TRUE(Awaits(board.rankingData.front().playerName));
    EXPECT_FALSE(game().Shows("You"));
    Click("ranks.me");
    EXPECT_TRUE(game().Shows("You"));
}

TEST_F(Leaderboard, RanksByLevelThenStarsThenName) {
    LaunchToMenu();
    LeaderboardManager& board = *LeaderboardManager::Instance;
    // A copy, because every update below can put the player's own entry at the front.
    const LeaderboardManager::RankingData best = board.rankingData.front();
    const auto rankWith = [&](int moreLevels, int moreStars, const std::string& name) {
        board.UpdateDataAmount(best.trophies + moreStars, best.levelReached + moreLevels, name, 0, 0);
        return board.myRanking().rank;
    };
    // A level more outweighs 100 stars fewer. At equal levels one star less loses, and with both
    // equal the name decides, which needs a leader whose name sorts between Abe and Zed.
    EXPECT_EQ(rankWith(1, -100, "Zed"), 1);
    EXPECT_EQ(rankWith(0, -1, "Abe"), 2);
    EXPECT_EQ(rankWith(0, 0, "Abe"), 1);
    EXPECT_EQ(rankWith(0, 0, "Zed"), 2);
}

// A rival above another never shows fewer stars, nor more than three for each level behind them.
TEST_F(Leaderboard, RivalsShowFiguresThatAgreeWithTheirOrder) {
    LaunchToMenu();
    Click("map.ranks");
    const LeaderboardManager::RankingData* above = nullptr;
    for (const LeaderboardManager::RankingData& rival : LeaderboardManager::Instance->rankingData) {
        // Leaves `above` as it is, so the rivals on both sides of the player's row are still
        // compared with each other.
        if (rival.isYourData) continue;
        EXPECT_LE(rival.trophies, 3 * (rival.levelReached - 1)) << rival.playerName;
        if (above) {
            EXPECT_LE(rival.trophies, above->trophies) << above->playerName << " above " << rival.playerName;
        }
        above = &rival;
    }
}

}  // namespace
}  // namespace sf
