#include "progression/ProgressionTest.h"
#include "progression/piggy/QvPiggyBankController.h"

namespace sf {
namespace {

class Piggy : public ProgressionTest {
protected:
    static int CoinsForThreeStars() { return 3 * QvPiggyBankController::Instance->prizePerStar; }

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
    EXPECT_TRUE(game().Shows(fmt::format("{}/400", CoinsForThreeStars())));
    EXPECT_FALSE(game().FindControl("piggy.break")->enabled);
}

TEST_F(Piggy, AFullOneTakesNoMoreAndPaysAllThatItHolds) {
    LaunchWithSavings(399);
    for (const int level : {22, 23}) {
        Win(level);
        LeaveWonLevel();
    }
    EXPECT_TRUE(game().Shows("Full!"));
    const int coins = store().Coins();
    Click("map.piggy");
    EXPECT_TRUE(game().Shows("400/400"));
    Click("piggy.break");
    EXPECT_TRUE(game().Shows(fmt::format("+{}", 399 + CoinsForThreeStars())));
    EXPECT_TRUE(game().WaitUntil([] { return !ui().piggyOpen; }, 2));

    ComeBackAfter(kDay);
    EXPECT_EQ(store().Coins(), coins + 399 + CoinsForThreeStars());
    EXPECT_FALSE(game().CanTap("map.piggy"));
    ComeBackAfter(2 * kDay);
    Click("map.piggy");
    EXPECT_THAT(game().Texts(), testing::Contains("0/400")) << "a new round opens after the pause";
}

TEST_F(Piggy, ItsCoinsAreLostOnlyWhenTheTimeRunsOutInPlay) {
    LaunchWithSavings(200);
    EXPECT_TRUE(game().Shows("02d13h"));
    ComeBackAfter(10 * kDay);
    EXPECT_EQ(store().PiggyCurrentAmount(), 200);

    Click("map.piggy");
    Pass(3 * kDay);
    EXPECT_TRUE(game().Shows("Time is up"));
    Quit();
    const Profile saved = Saved();
    EXPECT_EQ(std::tuple(saved.Hearts, saved.PiggyBank->CurrentAmount, saved.PiggyBank->currentRound,
                         saved.PiggyBank->IsActive),
              std::tuple(0, 0, 1, false));
}

}  // namespace
}  // namespace sf
