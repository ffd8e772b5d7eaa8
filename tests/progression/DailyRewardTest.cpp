#include "progression/ProgressionTest.h"
#include "progression/daily/DailyRewardsManager.h"

namespace sf {
namespace {

class Calendar : public ProgressionTest {
protected:
    static DailyRewardsManager& calendar() { return *DailyRewardsManager::Instance; }
    static int Boosters() {
        return store().DecreaseBooster() + store().PlusBallBooster() + store().ColumnBooster() +
               store().LastRowBooster();
    }

    void LaunchToCalendar(int daysSinceClaim, int streak) {
        player.DailyRewardInfo = {options.now->Date().AddDays(-daysSinceClaim).ToString(), streak};
        WriteSave();
        Launch();
        ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("daily.collect"); }));
    }
};

TEST_F(Calendar, AWeekOfMidnightsPaysEachDayOnceAndStartsOver) {
    LaunchToCalendar(1, 0);
    for (int day = 1; day <= 7; ++day) {
        Click(fmt::format("daily.day{}", day));
        game().Tap("daily.collect");
        // The window is open at some midnights and closed at others.
        if (day % 2 == 0) Click("daily.close");
        game().app().JumpClock(kDay);
    }
    ComeBackAfter(0);
    EXPECT_EQ(store().Coins(), 50 + 100 + 300);
    EXPECT_EQ(Boosters(), 8 + 1 + 2 + 1 + 2);
    EXPECT_EQ(Prefs::GetInt("FireworksaveHelp"), 1);
    EXPECT_EQ(Saved().DailyRewardInfo->Streak, 0);
}

TEST_F(Calendar, TheStreakSurvivesAClockSetBackButNotAMissedDay) {
    struct Case {
        int daysSinceClaim, streak, due;
    };
    for (const Case& each : {Case{1, 3, 3}, {2, 3, 0}, {-1, 3, 3}, {1, 99, 0}}) {
        LaunchToCalendar(each.daysSinceClaim, each.streak);
        EXPECT_EQ(calendar().dayStreak, each.due) << each.daysSinceClaim << " days after a claim";
    }
}

TEST_F(Calendar, AVideoDoublesOneClaimAndIsOfferedAgainTheNextDay) {
    LaunchToCalendar(1, 6);
    Click("daily.double");
    ASSERT_TRUE(game().WaitUntil([] { return store().Coins() > 0; }));
    ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("daily.close") || game().CanTap("advert.close"); }));
    if (game().CanTap("advert.close")) Click("advert.close");
    calendar().RewardVideoWatched(2);
    EXPECT_EQ(std::tuple(store().Coins(), Boosters()), std::tuple(600, 12));
    EXPECT_TRUE(game().Shows("X 600"));

    game().app().JumpClock(kDay);
    game().Wait(2);
    EXPECT_TRUE(game().Shows("X 300"));
    EXPECT_TRUE(game().FindControl("daily.double")->enabled);
    Click("daily.collect");
    EXPECT_EQ(store().Coins(), 650);
}

TEST_F(Calendar, CountsDownToMidnightAndDoesNotBreakIntoALevel) {
    LaunchToCalendar(1, 0);
    Click("daily.collect");
    const DateTime midnight = DateTime::Today().AddDays(1);
    for (const auto& [secondsLeft, text] : {std::pair{3720.2, "01:02:00"}, {1805.4, "30:05"}, {59.7, "01:00"}}) {
        game().app().JumpClock((midnight - DateTime::Now()).TotalSeconds() - secondsLeft);
        game().Step();
        EXPECT_EQ(calendar().collectBtnText->text, text);
    }
    ReachMenu();
    Win(6);
    game().app().JumpClock(kHour);
    game().Wait(1);
    EXPECT_FALSE(ui().rewardsOpen);
    Click("win.close");
    Click("daily.day2");
    EXPECT_EQ(store().DecreaseBooster(), 3);
}

}  // namespace
}  // namespace sf
