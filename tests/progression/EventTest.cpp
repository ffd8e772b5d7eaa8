#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "progression/ProgressionTest.h"

namespace sf {
namespace {

class Invasion : public ProgressionTest {
protected:
    void LaunchWithStars(std::vector<int> stars) {
        SetNextLevel(14);
        player.AlienInvasion->StarsAmountScoreAIE = std::move(stars);
        LaunchToMenu();
    }
};

TEST_F(Invasion, IsLockedThenRunsForFiveDaysOnce) {
    SetNextLevel(12);
    LaunchToMenu();
    Click("tab.event");
    Click("event.locked");
    EXPECT_FALSE(ui().alienInvasionLevelOpen);
    EXPECT_FALSE(store().EndDateAIE());
    ASSERT_TRUE(game().WaitUntil([] { return !ui().mainMenuPopupsRunning; }, 1)) << "the lock's shake blocks the menu";

    Win(12);
    LeaveWonLevel();
    Click("tab.event");
    EXPECT_TRUE(Awaits("04d23h59m"));
    ComeBackAfter(3.5 * kDay);
    Click("tab.event");
    EXPECT_TRUE(game().Shows("01d11h59m"));

    Pass(1.5 * kDay);
    EXPECT_FALSE(game().CanTap("event.play"));
    ComeBackAfter(30 * kDay);
    Click("tab.event");
    EXPECT_TRUE(game().Shows("The invasion is over"));
}

TEST_F(Invasion, IsAnnouncedToAPlayerWhoPassesItsLevelAndLeadsToItsLevels) {
    SetNextLevel(12);
    LaunchToMenu();
    store().SetLevelReached(11);
    Prefs::MarkOnce("rateClicked");
    Win(13);
    ASSERT_TRUE(Awaits("New event"));
    Click("win.close");
    Click("invasion.play");
    ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("event.level1"); }));
    EXPECT_FALSE(game().CanTap("event.level2"));
    Click("event.level1");
    EXPECT_TRUE(ui().gamePlayRunning);
    EXPECT_EQ(QvGameManager::Instance->levelMode, QvGameManager::LevelMode::AlienInvasionEvent);
    EXPECT_EQ(QvGrid::Instance->levelCounter, 0);
}

TEST_F(Invasion, PaysItsFirstAwardOnceEvenToAPlayerWhoQuitsFromTheWinWindow) {
    LaunchWithStars({3, 3, 3, 3, 0, 0, 0, 0, 0, 0});
    Win(5, true);
    ASSERT_TRUE(game().WaitUntil([] { return ui().winOpen; }));
    const int expected = 200 + QvGrid::Instance->thisRoundMoney;
    ComeBackAfter(kMinute);
    Click("tab.event");
    EXPECT_EQ(store().Coins(), expected);
}

TEST_F(Invasion, ThirtyStarsWinThePrizeAndEndIt) {
    LaunchWithStars({3, 3, 3, 3, 3, 3, 3, 3, 3, 2});
    Win(10, true);
    LeaveWonLevel();
    const int levelCoins = QvGrid::Instance->thisRoundMoney;
    ASSERT_TRUE(Awaits("Grand prize!"));
    game().Wait(4.6);
    EXPECT_FALSE(ui().alienInvasionLevelOpen);
    EXPECT_TRUE(game().Shows("won the grand prize"));

    ComeBackAfter(kMinute);
    Click("tab.event");
    EXPECT_FALSE(game().CanTap("event.play"));
    EXPECT_EQ(std::tuple(store().Coins(), store().ColumnBooster(), store().KeyAmount(), store().DecreaseBooster()),
              std::tuple(600 + levelCoins, 3, 1, 5));
    EXPECT_EQ(Prefs::GetInt("BlackHoleAlienInvasionsaveHelp"), 1);
}

}  // namespace
}  // namespace sf
