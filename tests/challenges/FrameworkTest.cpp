/*
 * Plays whole challenges through presses and taps to check what the games share: the reward bar
 * and its doubling, the end panel, aiming, volley speed, recalled balls, and the pause and
 * information panels. The fixture stops at the menu and each test enters its own game, so tuning
 * can be changed before the game starts. All but one use hundred balls, where a score can be made
 * without a shot by announcing broken bricks and then ending the game.
 */
#include "challenges/ChallengeTest.h"
#include "challenges/framework/MinigameController.h"
#include "challenges/framework/MinigameRecords.h"
#include "challenges/grid/HundredBalls.h"
#include "challenges/shooter/BottomCatch.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

class ChallengeFrameworkTest : public ChallengeTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    /// Ends a game of hundred balls with this score.
    void FinishWith(int score) {
        // One call per point, so a score of 5 is five broken bricks. They must all be announced
        // before GameOver. Callers read the coins as soon as this returns, so the wait for the
        // panel has to come last.
        for (int brick = 0; brick < score; ++brick) MG100Brick::_brickDestroyed();
        challenge().GameOver();
        AwaitEndPanel();
    }
};

TEST_F(ChallengeFrameworkTest, TheRewardBarPaysEachMarkOnceAndKeepsTheRemainder) {
    struct Case {
        int points, score, coins, pointsAfter;
    };
    const int half = HalfReward();
    const int full = FullReward();
    // A cap of 10 puts the marks at 5 and 10, which the table below relies on. It is set before
    // Enter so that the first game already runs with it.
    MinigameController::Instance->balls100_rewardScoreCap = 10;
    Enter("balls100");
    // Points carried in plus the score decide the pay. 4 + 2 = 6 passes 5 and pays the half; 8 + 5
    // = 13 passes 10, pays the full and keeps 3. 2 + 20 = 22 passes 10 twice but pays each mark
    // once and keeps 2, and 8 + 9 = 17 does not pay the half mark of the next bar.
    for (const Case c : {Case{3, 1, 0, 4},
                         {4, 2, half, 6},
                         {4, 1, half, 5},
                         {5, 1, 0, 6},
                         {6, 4, full, 0},
                         {8, 5, full, 3},
                         {2, 20, half + full, 2},
                         {8, 9, full, 7},
                         {0, 0, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} points and a score of {}", c.points, c.score));
        store().SetPoints100Bricks(c.points);
        store().SetCoins(0);
        FinishWith(c.score);
        EXPECT_EQ(store().Coins(), c.coins);
        EXPECT_EQ(store().Points100Bricks(), c.pointsAfter);
        EXPECT_TRUE(game().Shows(fmt::format("+{}", half)) && game().Shows(fmt::format("+{}", full)));
        Reload();
    }
    // 20 is the highest score in the table, and the lower scores of 9 and 0 that follow it must
    // not replace it.
    EXPECT_EQ(Prefs::GetFloat("ballsScore"), 20);
}

TEST_F(ChallengeFrameworkTest, TheDoubledOfferPaysDoubleUntilItEnds) {
    game().Click("tab.challenges");
    game().Click("challenge.double");
    game().Click("double.watch");
    ASSERT_TRUE(game().WaitUntil([] { return store().DoubleRewardChallengeActive(); }));
    Enter("balls100");

    // A score equal to the cap, from an empty bar, passes both marks and leaves nothing over, so
    // the second game below starts from the same place as the first.
    const int fullBar = RewardCap(MinigameType::Balls100);
    const int bothRewards = HalfReward() + FullReward();
    FinishWith(fullBar);
    EXPECT_EQ(store().Coins(), kCoins + 2 * bothRewards);
    EXPECT_TRUE(game().Shows("x2") && game().Shows(fmt::format("+{}", 2 * FullReward())));

    // Moving the end date one second into the past ends the offer without a wait. The second game
    // then adds the rewards once, which makes 2 + 1 = 3 times in total.
    store().SetDoubleRewardChallengeEndDate(DateTime::Now().AddSeconds(-1));
    Reload();
    FinishWith(fullBar);
    EXPECT_EQ(store().Coins(), kCoins + 3 * bothRewards);
    EXPECT_FALSE(game().Shows("x2"));
}

TEST_F(ChallengeFrameworkTest, AQuitWhileTheBarFillsPaysWhatTheGameEarnedOnce) {
    const int cap = RewardCap(MinigameType::Balls100);
    const int owed = HalfReward() + FullReward();
    // As the panel opens; and once the half mark has paid, before the full one.
    for (const int paidBeforeQuit : {0, HalfReward()}) {
        SCOPED_TRACE(paidBeforeQuit);
        Enter("balls100");
        // One point below the half mark. The score of cap / 2 + 4 then brings the bar to cap + 3,
        // past both marks, and leaves the 3 points expected at the end. The sum works out for an
        // even cap.
        SetRewardPoints(MinigameType::Balls100, cap / 2 - 1);
        const int coins = store().Coins();
        for (int brick = 0; brick < cap / 2 + 4; ++brick) MG100Brick::_brickDestroyed();
        challenge().GameOver();
        // With 0 this holds at once, so the quit comes as the panel opens. With the half reward it
        // waits for the first payment, and the quit falls between the two.
        ASSERT_TRUE(game().WaitUntil([&] { return store().Coins() == coins + paidBeforeQuit; }));
        game().Step();

        Relaunch();
        ReachMenu();
        EXPECT_EQ(store().Coins(), coins + owed);
        EXPECT_EQ(RewardPoints(MinigameType::Balls100), 3);
    }
}

TEST_F(ChallengeFrameworkTest, TheEndPanelCannotBeLeftBeforeItHasPaid) {
    Enter("balls100");
    challenge().GameOver();
    game().Wait(0.6);
    game().Tap("end.close");
    game().Back();
    game().Step(5);
    EXPECT_TRUE(game().CanTap("end.retry"));
}

TEST_F(ChallengeFrameworkTest, AnAimIsLimitedAndCanBeCalledOff) {
    Enter("balls100");
    Aim(100);
    // Aims are measured from straight up and Angle from the horizontal, so an aim of 100 would
    // point at -10 degrees. It is held at 5, which is an aim of 85.
    EXPECT_NEAR(shooter().preview.Direction().Angle(), 5, 0.01);
    game().Move({0, 850});
    game().Release();
    EXPECT_FALSE(shooter().isShooting);

    game().Press({0, -900});
    // A second finger calls the aim off while the first is still down, so lifting both afterwards
    // must not fire.
    game().Press({0, 0}, 1);
    EXPECT_FALSE(shooter().IsAiming());
    game().Release(1);
    game().Release();

    Aim(10);
    game().Back();
    game().Release();
    game().Back();
    game().Step(5);
    EXPECT_FALSE(shooter().isShooting);

    // After three aims that were called off, an ordinary shot must still go.
    Shoot(10);
    EXPECT_EQ(shooter().ballsText->text, "98");
}

TEST_F(ChallengeFrameworkTest, ALongVolleySpeedsUpAndPausingKeepsItsSpeedAndOrigin) {
    MinigameController::Instance->balls100_gridPopulation = 0;
    Enter("balls100");
    Shoot(85);
    game().Wait(5.1);
    EXPECT_EQ(Time::Scale(), 2);

    const Vec2 origin = shooter().shootStart;
    game().Tap("challenge.pause");
    game().Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    game().Click("pause.continue");
    // Continuing has to bring back the 2 from before the pause, not the normal speed of 1.
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(shooter().shootStart, origin);

    game().Wait(2.6);
    EXPECT_EQ(Time::Scale(), 3);
    AwaitEndPanel();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(challenge().Score(), 0);
}

TEST_F(ChallengeFrameworkTest, AVolleyEndsOnceWheneverItIsRecalled) {
    MinigameController::Instance->balls100_gridPopulation = 0;
    Enter("balls100");
    // Still firing; firing while balls land; all fired; only the launch ball in the air.
    for (const double seconds : {0.1, 3.0, 5.1, 5.55}) {
        SCOPED_TRACE(seconds);
        int ends = 0;
        // Both signals feed one counter, so the end may be announced by either of them, but only
        // once between them.
        AimingScript::_roundFinished.Add(challenge(), [&] { ++ends; });
        BottomCatch::_roundFinished.Add(challenge(), [&] { ++ends; });
        Shoot(20);
        game().Wait(seconds);
        game().Tap("challenge.return");
        // The second tap comes straight after the first and must not end the round again.
        game().Tap("challenge.return");
        AwaitEndPanel();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(shooter().ballSpawnHolder->ChildCount(), 1);
        Reload();
    }
}

TEST_F(ChallengeFrameworkTest, AShotReadiedWhileTheInformationOpensIsNotLost) {
    Enter("snake");
    game().Wait(0.8);
    // The information has to open before the shot is ready, or the test would not cover a shot
    // readied behind it.
    ASSERT_FALSE(shooter().canClick);
    game().Tap("challenge.info");
    game().Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game().Shows("You can only hit the end of its tail."));

    game().Click("info.close");
    game().Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    Shoot(10);
    EXPECT_TRUE(shooter().isShooting);
}

class TwoWaysOut : public ChallengeFrameworkTest, public testing::WithParamInterface<bool> {};

// Two fingers on restart and leave take one of them, and the menu is shown exactly when the challenge has gone.
TEST_P(TwoWaysOut, PressedTogetherTakeOne) {
    const auto [first, second] =
        GetParam() ? std::pair{"pause.home", "pause.restart"} : std::pair{"pause.restart", "pause.home"};
    Enter("balls100");
    game().Click("challenge.pause");
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap(first) && game().CanTap(second); }));
    game().Wait(1);  // Until the panel has grown.
    game().TapTwoAtOnce(game().FindControl(first)->rect.Centre(), game().FindControl(second)->rect.Centre());
    game().Wait(3);
    // True on both sides if leaving won, false on both if restarting won. A menu over a running
    // challenge, or a challenge gone without its menu, breaks the equality.
    EXPECT_EQ(game().CanTap("tab.challenges"), Scenes::ActiveIndex() == SceneIndex::kPlayField);
}

INSTANTIATE_TEST_SUITE_P(Pause, TwoWaysOut, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "LeaveFirst" : "RestartFirst";
});

}  // namespace
}  // namespace sf
