/*
 * Plays rounds of six gift boxes that are opened in order, against the clock. The store keeps
 * whether a round runs and the zero-based index of the next box, while the controls are numbered
 * from 1. Payment is checked by comparing the player's whole wealth before and after, and the
 * round's end is tested with the game closed, in the middle of an animation and while the window
 * opens.
 */
#include "progression/ProgressionTest.h"
#include "progression/lucky/QvLuckyTime.h"

namespace sf {
namespace {

class Lucky : public ProgressionTest {
protected:
    const int unlockLevel = Data::Load("tuning/lucky_time")["unlockAtLevel"].Int();

    static QvLuckyTime& lucky() { return *QvLuckyTime::Instance; }
    static Wealth WorthOfBox(int index) { return Wealth::Of(lucky().prizeWindows.at(index).contents); }

    // Starts inside a round with two days left, where `index` boxes have already been taken.
    void LaunchAtBox(int index) {
        SetNextLevel(unlockLevel);
        player.LuckyTime = {true, options.now->AddDays(2).ToString(), index};
        LaunchToMenu();
    }
};

TEST_F(Lucky, OpensAtItsLevelPaysItsBoxesInOrderAndReturnsAfterAWeek) {
    SetNextLevel(unlockLevel - 1);
    LaunchToMenu();
    EXPECT_FALSE(game().CanTap("map.lucky"));
    Win(unlockLevel - 1);
    LeaveWonLevel();
    Wealth expected = Wealth::Held();
    Click("map.lucky");
    // Taps a box whose turn has not come. It adds nothing to `expected`, so a payment here would
    // show in the final comparison.
    game().Tap("lucky.box2");
    for (int box = 1; box <= 6; ++box) {
        Click(fmt::format("lucky.box{}", box));
        expected = expected + WorthOfBox(box - 1);
    }
    ASSERT_TRUE(game().WaitUntil([] { return !ui().luckyTimeOpen; }, 3));
    EXPECT_EQ(Wealth::Held(), expected);

    // In the same run, so that the boxes must find their way back to their places.
    Pass(7.1 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    Win(unlockLevel);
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
    // Taking the first box moves the index from 0 to 1. Taking the sixth, at index 5, sets it back
    // to 0 and ends the round.
    for (const auto& [taken, next] : {std::pair{0, 1}, {5, 0}}) {
        LaunchAtBox(taken);
        const Wealth expected = Wealth::Held() + WorthOfBox(taken);
        Click("map.lucky");
        Click(fmt::format("lucky.box{}", taken + 1));
        ComeBackAfter(0);
        EXPECT_EQ(Wealth::Held(), expected);
        EXPECT_EQ(store().LuckyTimeLevelReached(), next);
        EXPECT_EQ(game().CanTap("map.lucky"), next > 0) << "the last box ends the round";
    }
}

TEST_F(Lucky, ARoundRunsOutWithTheGameClosedOrInTheMiddleOfAnAnimation) {
    LaunchAtBox(2);
    ComeBackAfter(3 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    // The week counts from day 3, when the game found the round over, not from its end on day 2:
    // day 9.9 is still too early, and day 10.1 opens a new round.
    ComeBackAfter(6.9 * kDay);
    EXPECT_FALSE(game().CanTap("map.lucky"));
    ComeBackAfter(0.2 * kDay);
    Click("map.lucky");
    Click("lucky.box1");
    Pass(lucky().daysDuration * kDay);
    game().Wait(5);
    // `Pass` looks for the calendar once, after three seconds, and it may open later than that.
    if (ui().rewardsOpen) Click("daily.close");
    EXPECT_TRUE(game().CanTap("tab.store"));
    EXPECT_EQ(std::tuple(store().LuckyTimeIsActive(), store().LuckyTimeLevelReached()), std::tuple(false, 0));
}

TEST_F(Lucky, ARoundThatEndsWhileItsWindowGrowsInStillClosesIt) {
    LaunchAtBox(0);
    // `Tap` rather than `Click`, which would wait until the window is still and so miss the moment
    // under test.
    game().Tap("map.lucky");
    ASSERT_TRUE(ui().showRunning);
    game().app().JumpClock(3 * kDay);
    EXPECT_TRUE(game().WaitUntil([] { return !ui().luckyTimeOpen; }, 2));
}

}  // namespace
}  // namespace sf
