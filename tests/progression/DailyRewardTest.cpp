/*
 * Plays through the daily reward calendar: claims, the streak, the doubling video and the
 * countdown to midnight. LaunchToCalendar stores a last claim some days back and waits for the
 * collect button, then tests move the clock with JumpClock and compare Wealth::Held() with what a
 * day is worth. The streak counts days already claimed, so a streak of 2 makes day 3 due.
 */
#include "drive/field/FieldPlay.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGrid.h"
#include "progression/ProgressionTest.h"
#include "progression/daily/DailyRewardInfo.h"
#include "progression/daily/DailyRewardsManager.h"

namespace sf {
namespace {

class Calendar : public ProgressionTest {
protected:
    static DailyRewardsManager& calendar() { return *DailyRewardsManager::Instance; }
    // Days are numbered from 1 here but stored from 0. The reward is read from the running
    // calendar, so the game must be launched first.
    static Wealth WorthOfDay(int number) { return Wealth::Of(calendar().day.at(number - 1)->reward); }

    // A negative number of days puts the last claim in the future, as if the clock had been set
    // back since.
    void LaunchToCalendar(int daysSinceClaim, int streak) {
        player.DailyRewardInfo = {options.now->Date().AddDays(-daysSinceClaim).ToString(), streak};
        WriteSave();
        Launch();
        ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("daily.collect"); }));
    }
};

TEST_F(Calendar, AWeekOfMidnightsPaysEachDayOnceAndStartsOver) {
    LaunchToCalendar(1, 0);
    Wealth expected = Wealth::Held();
    for (int day = 1; day <= 7; ++day) {
        expected = expected + WorthOfDay(day);
        Click(fmt::format("daily.day{}", day));
        // The day's own button has already claimed the reward, so this tap must add nothing.
        game().Tap("daily.collect");
        // The window is open at some midnights and closed at others.
        if (day % 2 == 0) Click("daily.close");
        game().app().JumpClock(kDay);
    }
    ComeBackAfter(0);
    EXPECT_EQ(Wealth::Held(), expected);
    // The seventh claim completes the calendar and the streak returns to 0.
    EXPECT_EQ(Saved().DailyRewardInfo->Streak, 0);
}

TEST_F(Calendar, TheStreakSurvivesAClockSetBackButNotAMissedDay) {
    struct Case {
        int daysSinceClaim, streak, due;
    };
    // A claim yesterday continues the streak, one two days ago resets it, one dated tomorrow keeps
    // it, and a streak of 99 lies beyond the calendar and becomes 0.
    for (const Case& each : {Case{1, 3, 3}, {2, 3, 0}, {-1, 3, 3}, {1, 99, 0}}) {
        LaunchToCalendar(each.daysSinceClaim, each.streak);
        EXPECT_EQ(calendar().dayStreak, each.due) << each.daysSinceClaim << " days after a claim";
    }
}

TEST_F(Calendar, AVideoDoublesOneClaimAndIsOfferedAgainTheNextDay) {
    LaunchToCalendar(1, 6);
    DailyRewardInfo& lastDay = *calendar().day.back();
    lastDay.reward = {.heartsAmt = 333,
                      .lastRowBoosterAmt = 2,
                      .gives1HelpProp = true,
                      .HelpPropType = QvLevel::brickTypes::Firework,
                      .give1RandomBooster = true};
    lastDay.amountText->text = "X 333";
    // Twice 333 coins, and twice the 2 row boosters plus 1 random one. The firework is counted
    // separately in the settings, checked below.
    const Wealth doubled = Wealth::Held() + Wealth{666, 6};
    Click("daily.double");
    ASSERT_TRUE(game().WaitUntil([] { return store().Coins() > 0; }));
    ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("daily.close") || game().CanTap("advert.close"); }));
    if (game().CanTap("advert.close")) Click("advert.close");
    // A second report of the same video must not pay again.
    calendar().RewardVideoWatched(2);
    EXPECT_EQ(Wealth::Held(), doubled);
    EXPECT_EQ(Prefs::GetInt("FireworksaveHelp"), 2);
    EXPECT_TRUE(game().Shows("X 666"));

    game().app().JumpClock(kDay);
    game().Wait(2);
    // The doubling applied to a single claim, so the label is back at the plain amount.
    EXPECT_TRUE(game().Shows("X 333"));
    EXPECT_TRUE(game().FindControl("daily.double")->enabled);
    Click("daily.collect");
    EXPECT_EQ(Wealth::Held(), doubled + WorthOfDay(1));
}

TEST_F(Calendar, TheStoreLeadsBackToItBeforeAndAfterTheClaim) {
    LaunchToCalendar(1, 2);
    ReachMenu();
    const Wealth expected = Wealth::Held() + WorthOfDay(3);
    Click("tab.store");
    // The first pass claims the waiting reward. The second finds the countdown instead, and its
    // tap must leave the wealth as it was.
    for (const char* caption : {"Ready!", "13:59:"}) {
        EXPECT_TRUE(game().Shows(caption)) << caption;
        Click("store.daily");
        game().Tap("daily.collect");
        Click("daily.close");
        EXPECT_EQ(Wealth::Held(), expected);
    }
}

TEST_F(Calendar, CountsDownToMidnightAndDoesNotBreakIntoALevel) {
    LaunchToCalendar(1, 0);
    Click("daily.collect");
    const DateTime midnight = DateTime::Today().AddDays(1);
    // Seconds are rounded to the nearest, so 59.7 shows as 01:00 and 1805.4 as 30:05; the hours
    // appear only from one hour up.
    for (const auto& [secondsLeft, text] : {std::pair{3720.2, "01:02:00"}, {1805.4, "30:05"}, {59.7, "01:00"}}) {
        game().app().JumpClock((midnight - DateTime::Now()).TotalSeconds() - secondsLeft);
        game().Step();
        EXPECT_EQ(calendar().collectBtnText->text, text);
    }
    ReachMenu();
    Win(6);
    // Less than a minute was left, so this hour carries the clock past midnight while the win
    // window is open.
    game().app().JumpClock(kHour);
    game().Wait(1);
    EXPECT_FALSE(ui().rewardsOpen);
    Click("win.close");
    const Wealth before = Wealth::Held();
    Click("daily.day2");
    EXPECT_EQ(Wealth::Held(), before + WorthOfDay(2));
}

// Opened over a lost level, the calendar would hide the continue offer until its countdown had run out.
TEST_F(Calendar, MidnightLeavesALostLevelsContinueOfferInSight) {
    constexpr double kOfferSeconds = 8;
    // Exactly the price, so that the continue button can be tapped at all.
    player.Hearts = QvBricksUI::kContinuePrice;
    LaunchToMenu();
    QvGrid::Instance->draftLevel = "balls 1\nstart-row 7\nfield\n99 . . . . . . . .\n";
    StartRegularLevel(game(), 6);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    Shoot(game(), 0);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Lost);
    ASSERT_TRUE(game().WaitUntil([] { return ui().failOpen; }));

    game().app().JumpClock((DateTime::Today().AddDays(1) - DateTime::Now()).TotalSeconds());
    // Half of the offer's time: midnight has been noticed, but the offer has not yet run out.
    game().Wait(kOfferSeconds / 2);
    EXPECT_FALSE(ui().rewardsOpen);
    EXPECT_TRUE(game().CanTap("fail.continue"));
}

// Game time runs up to three times faster in a long volley; the day still ends at the clock's midnight.
TEST_F(Calendar, AFastVolleyBringsNoRewardBeforeMidnight) {
    constexpr double kSecondsToMidnight = 60;
    options.now = options.now->Date().AddDays(1).AddSeconds(-kSecondsToMidnight);
    // Today's reward counts as claimed, so nothing is due until midnight.
    player.DailyRewardInfo = {options.now->Date().ToString(), 0};
    LaunchToMenu();
    const DateTime midnight = DateTime::Today().AddDays(1);
    const double gameTimeAtStart = Time::Elapsed();

    // Many balls against bricks of 900 keep the volley going long enough to speed up.
    QvGrid::Instance->draftLevel = "balls 300\nfield\n900 900 900 900 900 900 900 900 900";
    StartRegularLevel(game(), 6);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    while (DateTime::Now() < midnight.AddSeconds(-3)) {
        if (CurrentFieldState() == FieldState::Ready) Shoot(game(), 70);
        game().Step();
    }
    // Less than 60 seconds passed on the clock, so over 70 of game time proves the speed-up;
    // without it the next check would show nothing.
    ASSERT_GT(Time::Elapsed() - gameTimeAtStart, kSecondsToMidnight + 10) << "the volley sped up";
    EXPECT_FALSE(calendar().rewardReady);

    game().Back();
    Click("pause.leave");
    ReachMenu();
    const Wealth before = Wealth::Held();
    Click("tab.store");
    Click("store.daily");
    game().Tap("daily.collect");
    EXPECT_EQ(Wealth::Held(), before) << "today's reward was taken already";

    ASSERT_TRUE(game().WaitUntil([] { return calendar().rewardReady; }, 10));
    EXPECT_GE(DateTime::Now(), midnight);
    game().Tap("daily.collect");
    EXPECT_EQ(Wealth::Held(), before + WorthOfDay(1));
}

TEST_F(Calendar, TheLastDayOfTheCalendarRunsOutAndTheGameGoesOn) {
    // Two seconds before the last date a DateTime can hold, so there is no next midnight to count
    // down to.
    options.now = DateTime(9999, 12, 31, 23, 59, 58);
    LaunchToCalendar(1, 0);
    Click("daily.collect");
    game().Wait(5);
    EXPECT_EQ(calendar().collectBtnText->text, "00:00");
    Click("daily.close");
    ReachMenu();
    Win(6);
    LeaveWonLevel();
    // Level 6 is stored as 5: saving still works after the calendar has ended.
    EXPECT_EQ(Saved().LevelReached, 5);
}

}  // namespace
}  // namespace sf
