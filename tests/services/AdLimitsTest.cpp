/*
 * Checks when an advert placement may show again, with the clock moved by hand between requests.
 * Start builds a placement and loads its stored times; Restart does the same with the same limits,
 * so whatever survives it came through the preferences. Request counts as an attempt, while Show
 * also records an impression. The last test covers a separate limiter that keeps its records per
 * location.
 */
#include "services/adverts/QV_AdMob_AdPlacement.h"
#include "services/adverts/QV_AdMob_InterstitialSettings.h"
#include "services/adverts/StoredTimes.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace sf {
namespace {

using AdLimit = QV_AdMob_AdPlacement::AdLimit;
using enum AdLimit::LimitType;

// No frame runs here, so the clock stands exactly where the test puts it.
class AdLimitsTest : public GameTest {
protected:
    void Start(std::vector<AdLimit> limits) {
        LaunchScene();
        ad = std::make_unique<QV_AdMob_AdPlacement>();
        ad->uniqueId = "ad";
        ad->limitConditions = std::move(limits);
        // The id has to be set before this call because the stored keys begin with it, as in
        // ad_times.
        ad->LoadTimes();
    }
    // The limits are copied into Start's parameter before Start replaces ad, so the old object is
    // still alive while they are read.
    void Restart() { Start(ad->limitConditions); }
    void Pass(double seconds) { game().app().JumpClock(seconds); }
    // Passing false makes the request count towards the level limit; true would only peek.
    bool Request() { return ad->ShowAdConditionOk(false); }
    void Show() {
        EXPECT_TRUE(Request());
        ad->DidShowAd();
    }

    const TimeZone zone{TimeZone::kCentralEurope};
    std::unique_ptr<QV_AdMob_AdPlacement> ad;
};

TEST_F(AdLimitsTest, TheSlidingLimitOpensJustAfterItsTime) {
    Start({{MaxNumberInTimeFrame, 2, 60}});
    Show();
    Pass(30);
    Show();
    Restart();
    // The shows were at 0 and 30 seconds, and the first one leaves the 60-second frame 30 seconds
    // from now. At exactly 60 the request is still refused; a millisecond later it passes, and the
    // shows at 30 and 60.001 fill the frame again.
    EXPECT_EQ(ad->GetNextAvailableTime(), DateTime::Now().AddSeconds(30));
    Pass(30);
    EXPECT_FALSE(Request());
    Pass(0.001);
    Show();
    EXPECT_FALSE(Request());
}

TEST_F(AdLimitsTest, EveryThirdRequestPassesAndPeeksCountNothing) {
    Start({{.limitType = MaxNumberInLevelFrame, .levelNumberLimit = 3}});
    ad->DidShowAd();
    EXPECT_TRUE(ad->ShowAdConditionOk(true));
    EXPECT_FALSE(Request());
    EXPECT_FALSE(ad->ShowAdConditionOk(true));
    EXPECT_FALSE(Request());
    EXPECT_TRUE(Request());
    Show();
    EXPECT_FALSE(Request());
    EXPECT_FALSE(Request());
    // Two requests were refused since the last show. A third would pass if the count were stored,
    // so the refusal after the restart shows that it begins again at zero.
    Restart();
    EXPECT_FALSE(Request());
}

TEST_F(AdLimitsTest, AWindowBeginsWithItsFirstShow) {
    Start({{MaxNumberInTimeFrameSequence, 3, 600}});
    for (int window = 0; window < 2; ++window) {
        for (int show = 0; show < 3; ++show) {
            Show();
            Pass(100);
            Restart();
        }
        // Three shows at 0, 100 and 200 seconds bring the clock to 300, half way through the
        // window. The second window must run from its first show at about 650, not from 600 where
        // the old one ended; otherwise only 250 seconds would be left here.
        EXPECT_EQ(ad->GetNextAvailableTime(), DateTime::Now().AddSeconds(300));
        Pass(300);
        EXPECT_FALSE(Request());
        Pass(0.001);
        EXPECT_TRUE(Request());
        Pass(50);
    }
}

TEST_F(AdLimitsTest, TheManualLimitNeedsActivatingInEveryRun) {
    Start({{MaxNumberManualActivation, 2}});
    EXPECT_FALSE(Request());
    ad->ManualLimitReset();
    Show();
    Show();
    EXPECT_FALSE(Request());
    ad->ManualLimitReset();
    Show();
    // One of the two shows granted by the second activation is still unused, yet the restart must
    // withdraw it.
    Restart();
    EXPECT_FALSE(Request());
}

TEST_F(AdLimitsTest, RulesCombineAndStopAtTheDecidingOne) {
    const AdLimit passes{MaxNumberInTimeFrame, 0};
    const AdLimit fails{AdLimit::LimitType{9}};
    // This rule passes on its first request and raises numOfLevelsShown, so the counter reveals
    // whether the rule was reached at all.
    const AdLimit counts{.limitType = MaxNumberInLevelFrame, .levelNumberLimit = 1};
    struct Case {
        std::vector<AdLimit> limits;
        bool all, verdict;
        int counted;
    };
    // An empty list yields the value of the flag itself: true when all must pass, false when one
    // is enough. With rules present, the first failure ends an all check and the first success
    // ends an any check, leaving the counting rule untouched.
    for (const Case& c : {Case{{}, true, true, 0}, Case{{}, false, false, 0}, Case{{passes, counts}, true, true, 1},
                          Case{{fails, counts}, true, false, 0}, Case{{passes, counts}, false, true, 0},
                          Case{{fails, counts}, false, true, 1}}) {
        Start(c.limits);
        ad->allLimitsMustBeOk = c.all;
        EXPECT_EQ(Request(), c.verdict);
        EXPECT_EQ(ad->numOfLevelsShown, c.counted);
    }
}

TEST_F(AdLimitsTest, TheStoredFormHoldsTheInstantAndTwelveTimesComeBack) {
    options.now = DateTime(2024, 1, 1, 12);
    Start({});
    Show();
    EXPECT_EQ(Prefs::GetString("ad_times"), "AxQB|-85849750008547758080");
    EXPECT_EQ(Prefs::GetInt("ad_shownAmount_lowBits"), 1);
    EXPECT_EQ(Prefs::GetInt("ad_impressions_lowBits"), 1);
    EXPECT_EQ(Prefs::GetInt("ad_impressions_highBits", -1), 0);
    {
        // Noon in Central Europe is 6:00 at EST, so the same text must decode to the same instant
        // in another zone. The second entry is the default time.
        const TimeZone abroad("EST5");
        EXPECT_THAT(DecodeTimes(Prefs::GetString("ad_times")),
                    testing::ElementsAre(DateTime(2024, 1, 1, 6), DateTime()));
    }
    for (int show = 1; show < 20; ++show) {
        Pass(1);
        Show();
    }
    // Twenty shows plus the default entry make 21. Loading keeps the newest twelve, shown at
    // seconds 8 to 19, so the oldest one left is 12:00:08.
    EXPECT_EQ(DecodeTimes(Prefs::GetString("ad_times")).size(), 21u);
    Restart();
    ASSERT_EQ(ad->timesWhenShown.size(), 12u);
    EXPECT_EQ(ad->timesWhenShown.front(), DateTime(2024, 1, 1, 12, 0, 8));
}

TEST_F(AdLimitsTest, AMalformedTimesTextHoldsNoEntries) {
    // The well-formed text must decode first, or a decoder that returned nothing for all input
    // would pass the loop below.
    ASSERT_EQ(DecodeTimes("AwEB|12").size(), 2u);
    for (const char* text : {"", "AwEB", "|12", "Aw|12", "A!EB|12", "BAEB|12", "AwEB|1", "AwEB|1x", "AwAB|1",
                             "AxQ=|99999999999999999999"}) {
        EXPECT_THAT(DecodeTimes(text), testing::IsEmpty()) << text;
    }
}

TEST_F(AdLimitsTest, TheSecondLimiterSharesOneRecordOnlyWhenToldTo) {
    using enum QV_AdMob_InterstitialSettings::Location;
    LaunchScene();
    QV_AdMob_InterstitialSettings limiter;
    limiter.LoadFromJson(R"({"locations": [{"location": 0}, {"location": 2, "secondsLimit": 1}]})");
    limiter.InterstitialShown(GameOver);
    EXPECT_FALSE(limiter.IsInterstitialAvailable(GameOver));
    EXPECT_TRUE(limiter.IsInterstitialAvailable(SessionStart));
    game().Wait(1.1);
    EXPECT_TRUE(limiter.IsInterstitialAvailable(GameOver));

    // With one shared record, the show at GameOver must also hold back SessionStart, which stayed
    // available when each location had its own.
    limiter.LoadFromJson(R"({"isLimitForAllActive": true})");
    limiter.InterstitialShown(GameOver);
    game().Wait(1.1);
    EXPECT_FALSE(limiter.IsInterstitialAvailable(SessionStart));
}

}  // namespace
}  // namespace sf
