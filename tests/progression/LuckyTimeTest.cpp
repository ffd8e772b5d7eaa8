#include "progression/ProgressionTest.h"

namespace sf {
namespace {

class Lucky : public ProgressionTest {
protected:
    void LaunchAtBox(int index) {
        SetNextLevel(15);
        player.LuckyTime = {true, options.now->AddDays(2).ToString(), index};
        LaunchToMenu();
    }
};

TEST_F(Lucky, OpensAtItsLevelPaysItsBoxesInOrderAndReturnsAfterAWeek) {
    SetNextLevel(14);
    LaunchToMenu();
    EXPECT_FALSE(game().CanTap("map.lucky"));
    Win(14);
    LeaveWonLevel();
    const int coins = store().Coins();
    Click("map.lucky");
    game().Tap("lucky.box2");
    for (int box = 1; box <= 6; ++box) {
        Click(fmt::format("lucky.box{}", box));
    }
    ASSERT_TRUE(game().WaitUntil([] { return !ui().luckyTimeOpen; }, 3));
    EXPECT_EQ(
        std::tuple(store().Coins(), store().PlusBallBooster(), store().DecreaseBooster(), store().ColumnBooster()),
        std::tuple(coins + 200, 3, 3, 3));

    // In the same run, so that the boxes must find their way back to their places.
    Pass(7.1 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    Win(15);
    ASSERT_TRUE(Awaits("A chain of free gifts"));
    LeaveWonLevel();
    Click("map.lucky");
    for (int box = 1; box <= 6; ++box) {
        const auto control = game().FindControl(fmt::format("lucky.box{}", box));
        ASSERT_TRUE(control) << "box " << box;
        EXPECT_EQ(control->enabled, box == 1);
    }
}

TEST_F(Lucky, QuittingWhileABoxOpensDoesNotBringItBack) {
    LaunchAtBox(0);
    Click("map.lucky");
    Click("lucky.box1");
    ComeBackAfter(0);
    EXPECT_EQ(std::tuple(store().Coins(), store().LuckyTimeLevelReached()), std::tuple(30, 1));

    LaunchAtBox(5);
    Click("map.lucky");
    Click("lucky.box6");
    ComeBackAfter(0);
    EXPECT_EQ(store().Coins(), 120);
    EXPECT_FALSE(game().CanTap("map.lucky"));
}

TEST_F(Lucky, ARoundRunsOutWithTheGameClosedOrInTheMiddleOfAnAnimation) {
    LaunchAtBox(2);
    ComeBackAfter(3 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    ComeBackAfter(6.9 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    ComeBackAfter(0.2 * kDay);
    Click("map.lucky");
    Click("lucky.box1");
    Pass(3 * kDay);
    game().Wait(5);
    if (ui().rewardsOpen) Click("daily.close");
    EXPECT_TRUE(game().CanTap("tab.store"));
    EXPECT_EQ(std::tuple(store().LuckyTimeIsActive(), store().LuckyTimeLevelReached()), std::tuple(false, 0));
}

}  // namespace
}  // namespace sf
