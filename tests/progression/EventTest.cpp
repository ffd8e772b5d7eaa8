/*
 * Plays the timed event through the running game, from its lock through its five days to its
 * prizes. Each test sets up the saved player first, launches, and then acts through clicks, won
 * levels and clock jumps. The unlock level and the first award follow the event's tuning data,
 * while the grand prize and the five days are written out as numbers.
 */
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "progression/ProgressionTest.h"

namespace sf {
namespace {

class Invasion : public ProgressionTest {
protected:
    const Data tuning = Data::Load("tuning/event");
    // Must stay below `tuning`: members are initialised in the order of declaration, and this one
    // reads it.
    const int unlockLevel = tuning["unlockAtLevel"].Int();

    /// The stars fill the event's levels from the first.
    void LaunchWithStars(int stars) {
        SetNextLevel(unlockLevel + 1);
        std::vector<int>& levels = player.AlienInvasion->StarsAmountScoreAIE;
        // Full levels come first and the remainder last: 29 stars become nine levels of 3 and a
        // tenth of 2.
        for (levels.clear(); stars > 0; stars -= 3) levels.push_back(std::min(stars, 3));
        LaunchToMenu();
    }
};

TEST_F(Invasion, IsLockedThenRunsForFiveDaysOnce) {
    SetNextLevel(unlockLevel - 1);
    LaunchToMenu();
    Click("tab.event");
    Click("event.locked");
    EXPECT_FALSE(ui().alienInvasionLevelOpen);
    EXPECT_FALSE(store().EndDateAIE());
    ASSERT_TRUE(game().WaitUntil([] { return !ui().mainMenuPopupsRunning; }, 1)) << "the lock's shake blocks the menu";

    Win(unlockLevel - 1);
    LeaveWonLevel();
    Click("tab.event");
    EXPECT_TRUE(Awaits("04d23h59m"));
    // Five days less 3.5 leave 1.5, and the moments already spent bring the display just under
    // 01d12h.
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
    SetNextLevel(unlockLevel - 1);
    LaunchToMenu();
    store().SetLevelReached(unlockLevel - 2);
    Prefs::MarkOnce("rateClicked");
    Win(unlockLevel);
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
    const int oneShort = tuning["firstAwardStars"].Int() - 1;
    LaunchWithStars(oneShort);
    // Picks the first level with stars still to gain: 8 stars, say, fill two levels and leave 2 in
    // the third, and 8 / 3 + 1 = 3.
    Win(oneShort / 3 + 1, true);
    ASSERT_TRUE(game().WaitUntil([] { return ui().winOpen; }));
    // Read before the relaunch, while this run's grid is there. The sum has no opening balance, so
    // it relies on a player who starts without coins.
    const int expected = tuning["firstAwardCoins"].Int() + QvGrid::Instance->thisRoundMoney;
    ComeBackAfter(kMinute);
    Click("tab.event");
    EXPECT_EQ(store().Coins(), expected);
}

TEST_F(Invasion, ThirtyStarsWinThePrizeAndEndIt) {
    LaunchWithStars(29);
    // Level 10 holds 2 of the 29 stars, so winning it with three adds the one that makes 30.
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
