/*
 * Checks how lives are lost, refilled over time, given and bought, both in a running game and
 * across quits. One life comes back every 30 minutes up to a maximum of five, and the stored
 * `maxLifeTimeDate` is the moment when all are back. The tests therefore move the clock or edit
 * the stored dates, and compare the count and countdown of the main menu with what that moment
 * implies.
 */
#include "platform/services/Services.h"
#include "progression/lives/QvCountdownHelper.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/MenuTest.h"

namespace sf {
namespace {

constexpr double kMinute = 60;

class LivesTest : public MenuTest {
protected:
    static QvLifeManager& lives() { return *QvLifeManager::Instance; }
    static const std::string& Count() { return ui().livesAmountMain->text; }
    static const std::string& Countdown() { return ui().livesCountdownMain->text; }
    static double MinutesToNextLife() { return (lives().nextLifeTimeDate - DateTime::Now()).TotalMinutes(); }

    void Lose(int count) {
        for (int i = 0; i < count; ++i) lives().LoseLife();
    }
    // The step after the jump lets the game run on the new time, so that the texts read next are
    // up to date.
    void PassMinutes(double minutes) {
        game().app().JumpClock(minutes * kMinute);
        game().Step();
    }
};

// The time is rounded to a whole second before it is split into units. So 59.6 seconds become 60
// and carry over to 01m00s, and 3599.7 become a full hour, not 59m60s. Negative time shows as
// zero.
TEST(Countdown, StartsAtTheLargestUnitAndNeverShowsSixty) {
    const struct {
        double seconds;
        const char* twoUnits;
        const char* full;
    } cases[] = {
        {3 * 86400 + 5 * 3600 + 607, "03d05h", "03d05h10m07s"},
        {86400 + 1815, "01d00h", "01d00h30m15s"},
        {2 * 3600 + 30, "02h00m", "02h00m30s"},
        {725.4, "12m05s", "12m05s"},
        {59.6, "01m00s", "01m00s"},
        {3599.7, "01h00m", "01h00m00s"},
        {-5, "00m00s", "00m00s"},
    };
    for (const auto& c : cases) {
        const TimeLeft left = TimeLeft::Of(TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(left.TwoUnitText(), c.twoUnits);
        EXPECT_EQ(left.FullText(), c.full);
    }
}

TEST_F(LivesTest, ComeBackOneAtATime) {
    LaunchToMenu();
    EXPECT_EQ(Countdown(), "FULL");
    Lose(1);
    EXPECT_EQ(Countdown(), "30m00s");
    PassMinutes(10);
    // A second loss must not restart the running period: 10 of its 30 minutes are gone, so 20
    // remain.
    Lose(1);
    EXPECT_EQ(Countdown(), "20m00s");
    PassMinutes(20);
    EXPECT_EQ(Count(), "4");
    PassMinutes(30);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Countdown(), "FULL");
}

TEST_F(LivesTest, StopAtZeroGatePlayAndMayBeGivenBeyondTheMaximum) {
    LaunchToMenu();
    Lose(7);
    EXPECT_EQ(store().Lives(), 0);
    // Losses beyond zero add no waiting time: five missing lives make 5 * 30 = 150 minutes, where
    // seven would make 210.
    EXPECT_NEAR((*Prefs::GetDate("maxLifeTimeDate") - DateTime::Now()).TotalMinutes(), 150, 0.1);

    game().Click("map.level6");
    EXPECT_TRUE(ui().livesWindowOpen);
    EXPECT_FALSE(ui().gamePlayRunning);

    // From zero this gives 7, above the maximum of 5. Time passing must neither add to such a
    // count nor cut it down.
    lives().GiveNewLives(7);
    PassMinutes(31);
    EXPECT_EQ(Count(), "7");
    EXPECT_EQ(Countdown(), "FULL");
}

TEST_F(LivesTest, CatchUpWithTheTimeAway) {
    // `fullInMinutes` counts from the relaunch, not from the quit. With 40 minutes to go, two
    // lives are still missing, so 3 are held and the next is due in 40 - 30 = 10. An absence of
    // 600 minutes covers both missing lives by itself, although the stored date is still 20
    // minutes ahead. `nextInMinutes` is not read where the lives are full.
    const struct {
        const char* what;
        int before;
        double fullInMinutes, awayMinutes;
        int after;
        double nextInMinutes;
    } cases[] = {
        {"one period away", 2, 40, 45, 3, 10},       {"one life missing", 4, 25, 5, 4, 25},
        {"past the full time", 0, -1, 5, 5, 0},      {"away for longer than is owed", 3, 20, 600, 5, 0},
        {"the clock set back", 1, 100, -600, 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The braces end this object's life before the launch below.
            const PrefsFile prefs = EditPrefs();
            Prefs::SetDate("maxLifeTimeDate", options.now->AddMinutes(c.fullInMinutes));
            Prefs::SetDate("quitTime", options.now->AddMinutes(-c.awayMinutes));
        }
        player.Lives = c.before;
        LaunchToMenu();
        EXPECT_EQ(store().Lives(), c.after);
        if (c.after == lives().maxLives) {
            EXPECT_EQ(Countdown(), "FULL");
        } else {
            EXPECT_NEAR(MinutesToNextLife(), c.nextInMinutes, 0.3);
        }
    }
}

TEST_F(LivesTest, AQuitBeforeTheProfileIsInLeavesTheStoredTimesAlone) {
    LaunchToMenu();
    Lose(3);
    const DateTime full = *Prefs::GetDate("maxLifeTimeDate");
    Relaunch(45 * kMinute);
    // A single step leaves the launch unfinished, and the next relaunch quits it there. Of the 90
    // minutes owed for three lives 45 then remain, which is two lives missing and 3 held.
    game().Step();
    Relaunch();
    ReachMenu();
    EXPECT_EQ(Prefs::GetDate("maxLifeTimeDate"), full);
    EXPECT_EQ(Count(), "3");
}

TEST_F(LivesTest, AGivenLifeBringsTheLastOneForwardAlsoAfterAQuit) {
    LaunchToMenu();
    Lose(2);
    PassMinutes(10);
    // Two lost lives put the full time 60 minutes ahead. After 10 minutes 50 remain, the gift
    // takes off 30, and 5 minutes away leave 15.
    lives().GiveNewLives(1);
    Relaunch(5 * kMinute);
    ReachMenu();
    EXPECT_EQ(Count(), "4");
    EXPECT_NEAR(MinutesToNextLife(), 15, 0.3);
}

TEST_F(LivesTest, InfiniteLivesAreBoughtKeptOverAQuitAndEndInARefill) {
    // Enough for two purchases, with a rest of 1399 that must not pay for a third.
    player.Hearts = 2 * QvLifeManager::kInfinitePrice + 1399;
    LaunchToMenu();
    Lose(3);
    game().Click("top.lives");
    EXPECT_TRUE(game().WaitUntil([this] { return game().Shows("A life comes back every 30 minutes."); }, 2));
    game().Click("lives.infinite");
    EXPECT_EQ(Count(), "∞");
    EXPECT_FALSE(ui().shopPopUpOpen);
    // The window says what holds now: no refill, and a purchase that adds to the time.
    EXPECT_FALSE(game().Shows("A life comes back"));
    EXPECT_TRUE(game().Shows("3 more hours"));
    game().Click("lives.infinite");
    EXPECT_TRUE(Shown(ui().purchaseSucceedMenu));
    game().Click("message.close");
    game().Click("lives.infinite");
    EXPECT_TRUE(Shown(ui().purchaseFailMenu));
    EXPECT_EQ(store().Coins(), 1399);
    EXPECT_EQ(Services::Get().Events().CountOf("coin_infinityLives3hrs_click"), 2);

    Relaunch(60 * kMinute);
    ReachMenu();
    // Costs nothing while the lives are infinite: the count is still 2 when the time ends, and a
    // fresh 30-minute period starts only then.
    Lose(1);
    EXPECT_EQ(Countdown(), "04h59m");
    PassMinutes(300);
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Countdown(), "30m00s");
    PassMinutes(30);
    EXPECT_EQ(Count(), "3");
}

}  // namespace
}  // namespace sf
