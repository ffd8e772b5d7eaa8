/*
 * Follows the savings of stars' coins in the piggy bank, from its introduction through filling and
 * breaking to the pause before a new round. What happens at the end of its time depends on where
 * the player is: in play the savings are lost, while with the game closed they are kept and can be
 * paid out. The tests read capacity, prizes and durations from the game or its tuning, so that
 * only the unlock levels are fixed here.
 */
#include "progression/ProgressionTest.h"
#include "progression/piggy/QvPiggyBankController.h"

namespace sf {
namespace {

class Piggy : public ProgressionTest {
protected:
    const int capacity = Data::Load("tuning/piggy_bank")["capacity"].Int();

    static QvPiggyBankController& bank() { return *QvPiggyBankController::Instance; }
    static int CoinsForThreeStars() { return 3 * bank().prizePerStar; }
    // Compares whole texts, so that 5/100 is not found inside 15/100.
    bool ShowsSavings(int coins) {
        return std::ranges::count(game().Texts(), fmt::format("{}/{}", coins, capacity)) > 0;
    }

    // Level 22 is the next to win, as the tests that go on to play from here expect.
    void LaunchWithSavings(int coins) {
        SetNextLevel(22);
        player.PiggyBank->IsActive = true;
        player.PiggyBank->CurrentAmount = coins;
        LaunchToMenu();
    }
};

TEST_F(Piggy, IsIntroducedAtItsLevelAndThenSavesForNewStars) {
    SetNextLevel(17);
    LaunchToMenu();
    EXPECT_FALSE(game().CanTap("map.piggy"));
    Win(17);
    ASSERT_TRUE(Awaits("Meet your piggy bank!"));
    EXPECT_FALSE(store().PiggyIsActive());
    Click("piggy.ok");
    LeaveWonLevel();
    EXPECT_TRUE(game().CanTap("map.piggy"));

    Win(18);
    ASSERT_TRUE(Awaits(fmt::format("+{}", CoinsForThreeStars())));
    ComeBackAfter(kMinute);
    Click("map.piggy");
    EXPECT_TRUE(ShowsSavings(CoinsForThreeStars()));
    // Neither full nor out of time, so it cannot be broken yet.
    EXPECT_FALSE(game().FindControl("piggy.break")->enabled);
}

TEST_F(Piggy, AFullOneTakesNoMoreAndPaysAllThatItHolds) {
    // One coin short, so the first win goes over the capacity and the second must add nothing.
    // With a capacity of 100 and 5 coins a star, 99 + 15 = 114 are paid, though the window shows
    // 100/100.
    LaunchWithSavings(capacity - 1);
    for (const int level : {22, 23}) {
        Win(level);
        LeaveWonLevel();
    }
    EXPECT_TRUE(game().Shows("Full!"));
    // Read after both wins, so that the levels' own coins are not taken for savings.
    const int coins = store().Coins();
    Click("map.piggy");
    EXPECT_TRUE(ShowsSavings(capacity));
    Click("piggy.break");
    EXPECT_TRUE(game().Shows(fmt::format("+{}", capacity - 1 + CoinsForThreeStars())));
    EXPECT_TRUE(game().WaitUntil([] { return !ui().piggyOpen; }, 2));

    ComeBackAfter((bank().daysAfterNewRound - 1) * kDay);
    EXPECT_EQ(store().Coins(), coins + capacity - 1 + CoinsForThreeStars());
    EXPECT_FALSE(game().CanTap("map.piggy"));
    ComeBackAfter(kDay);
    Click("map.piggy");
    EXPECT_TRUE(ShowsSavings(0)) << "a new round opens after the pause";
}

TEST_F(Piggy, ItsCoinsAreLostOnlyWhenTheTimeRunsOutInPlay) {
    LaunchWithSavings(capacity / 2);
    // A round ends at a midnight, so its last day is a partial one. The 13 hours hold only while
    // the test clock starts between ten and eleven in the morning.
    EXPECT_TRUE(game().Shows(fmt::format("{:02}d13h", bank().daysDuration - 1)));
    ComeBackAfter((bank().daysDuration + 7) * kDay);
    EXPECT_EQ(store().PiggyCurrentAmount(), capacity / 2);

    Click("map.piggy");
    Pass(bank().daysDuration * kDay);
    EXPECT_TRUE(game().Shows("Time is up"));
    Quit();
    const Profile saved = Saved();
    EXPECT_EQ(std::tuple(saved.Hearts, saved.PiggyBank->CurrentAmount, saved.PiggyBank->currentRound,
                         saved.PiggyBank->IsActive),
              std::tuple(0, 0, 1, false));
}

TEST_F(Piggy, TimeThatRanOutWhileTheGameWasClosedIsGivenAnewTheDayAfterItsEnd) {
    LaunchWithSavings(capacity / 2);
    const DateTime end = store().PiggyEndDate();
    const std::string countdown = fmt::format("{:02}d13h", bank().daysDuration - 1);
    ASSERT_TRUE(game().Shows(countdown));

    // The same time of day on the end date itself, hours after the midnight that ended the round.
    // Date and savings stay as they were, and the bank can be broken although it is half full.
    ComeBackAfter(bank().daysDuration * kDay);
    EXPECT_EQ(DateTime::Today(), end);
    EXPECT_EQ(std::tuple(store().PiggyEndDate(), store().PiggyCurrentAmount()), std::tuple(end, capacity / 2));
    EXPECT_FALSE(game().Shows(countdown));
    Click("map.piggy");
    EXPECT_TRUE(game().FindControl("piggy.break")->enabled);
    Click("piggy.close");

    ComeBackAfter(kDay);
    EXPECT_EQ(store().PiggyEndDate(), DateTime::Today().AddDays(bank().daysDuration));
    EXPECT_TRUE(game().Shows(countdown));
}

}  // namespace
}  // namespace sf
