/*
 * Checks the flyer on the map that leads to the coin challenge, the countdown that takes its place
 * after a play, and the showcase that pays out the coins won. The tests set the reached level or
 * the date of the last play, reopen the map so that it takes up the change, and look at which
 * control can be tapped. Coins owed are kept in storage by KeepPending until the showcase pays
 * them, which has to happen once even across a relaunch.
 */
#include "challenges/flyer/QvCoinUFOMove.h"
#include "challenges/flyer/QvGetCoinShowcase.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

class CoinFlyerTest : public PlayerTest {
protected:
    static int Coins() { return QvGameResources::Instance->Coins(); }
    /// The level index that makes the unlock level the next one.
    static int UnlockingIndex() { return Data::Load("tuning/coin_flyer")["unlockAtLevel"].Int() - 2; }
    // Leaving the tab and coming back makes the map look again at the level reached and at the
    // date.
    void ReopenMap() {
        game().Click("tab.duel");
        game().Click("tab.levels");
    }
};

TEST_F(CoinFlyerTest, ItCruisesFromItsUnlockLevelOn) {
    player.LevelReached = UnlockingIndex() - 1;
    LaunchToMenu();
    // One level too early, neither the flyer nor its countdown is there.
    EXPECT_FALSE(game().CanTap("map.coins") || game().CanTap("map.coinsaway"));

    QvGameResources::Instance->SetLevelReached(UnlockingIndex());
    ReopenMap();
    const Vec2 first = game().FindControl("map.coins").value().rect.Centre();
    game().Wait(0.5);
    EXPECT_NE(game().FindControl("map.coins").value().rect.Centre(), first);
    game().Click("map.coins");
    EXPECT_TRUE(game().WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::kCoins; }));
}

TEST_F(CoinFlyerTest, ACountdownStandsInForItForADay) {
    player.LevelReached = UnlockingIndex();
    LaunchToMenu();
    // A day ago plus 9 seconds leaves 9 seconds to wait, so the text starts with 00m0 and the 10
    // seconds below outlast it.
    Prefs::SetDate("coinLastPlayed", DateTime::Now().AddDays(-1).AddSeconds(9));
    ReopenMap();
    EXPECT_FALSE(game().CanTap("map.coins"));
    EXPECT_TRUE(game().Shows("00m0"));
    game().Wait(10);
    EXPECT_TRUE(game().CanTap("map.coins"));
    EXPECT_FALSE(game().CanTap("map.coinsaway"));
}

class CoinFlyerAndLevel : public CoinFlyerTest, public testing::WithParamInterface<bool> {};

// Two fingers on the flyer and on a level go one way: never a level under the challenge, nor a challenge frozen by a
// level's start.
TEST_P(CoinFlyerAndLevel, PressedTogetherGoOneWay) {
    player.LevelReached = UnlockingIndex();
    LaunchToMenu();
    ReopenMap();
    // Adding the 2 that UnlockingIndex takes off gives the unlock level itself: an unlock at 10
    // would mean index 8 and the button map.level10.
    const std::string level = fmt::format("map.level{}", UnlockingIndex() + 2);
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("map.coins") && game().CanTap(level); }));
    const Vec2 flyer = game().FindControl("map.coins")->rect.Centre(),
               button = game().FindControl(level)->rect.Centre();
    GetParam() ? game().TapTwoAtOnce(flyer, button) : game().TapTwoAtOnce(button, flyer);
    game().Wait(3);
    // Either way is accepted, as long as the state fits the scene that won.
    if (Scenes::ActiveIndex() == SceneIndex::kCoins) {
        EXPECT_FALSE(QvUIMainController::Instance->gamePlayRunning);
        EXPECT_GT(Time::Scale(), 0);
    } else {
        EXPECT_TRUE(QvUIMainController::Instance->gamePlayRunning);
    }
}

INSTANTIATE_TEST_SUITE_P(Map, CoinFlyerAndLevel, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "FlyerFirst" : "LevelFirst";
});

// Seconds are rounded, so 119.7 gives 02m00s and not 01m59s. 30 hours stay in hours, while 51
// hours pass two days and split into 2 days and 3 hours.
TEST(CoinFlyerCountdown, CountsInHoursForUpToTwoDays) {
    for (const auto& [seconds, text] : {std::pair{249.0, "04m09s"},
                                        {3599.0, "59m59s"},
                                        {119.7, "02m00s"},
                                        {30 * 3600.0, "30h00m00s"},
                                        {51 * 3600.0, "02d03h00m00s"}}) {
        EXPECT_EQ(QvCoinUFOMove::CountdownText(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST_F(CoinFlyerTest, TheShowcasePaysOnceWhenTheFirstCoinArrives) {
    LaunchToMenu();
    QvGetCoinShowcase::KeepPending(25);
    QvGetCoinShowcase::ShowPending();
    game().Wait(3.1);
    // A second call while the coins are still in flight must neither restart the showcase nor pay
    // twice. Nothing is paid at 3.1 seconds, and the 25 are there at 3.3.
    QvGetCoinShowcase::ShowPending();
    EXPECT_TRUE(game().Shows("25"));
    EXPECT_EQ(Coins(), player.Hearts);
    game().Wait(0.2);
    EXPECT_EQ(Coins(), player.Hearts + 25);
    game().Wait(0.7);
    EXPECT_FALSE(QvGetCoinShowcase::Instance->coinShowcaseRunning);
    EXPECT_TRUE(game().CanTap("tab.levels"));
    EXPECT_EQ(Saved().Hearts, player.Hearts + 25);
}

TEST_F(CoinFlyerTest, CoinsOwedAtAQuitArePaidInTheNextRunOnly) {
    LaunchToMenu();
    QvGetCoinShowcase::KeepPending(25);
    // The first run pays the 25 and the second must add nothing, so the same total is expected in
    // both. Four seconds are enough for the showcase to finish.
    for (int run = 0; run < 2; ++run) {
        Relaunch();
        ReachMenu();
        game().Wait(4);
        EXPECT_EQ(Coins(), player.Hearts + 25);
    }
}

}  // namespace
}  // namespace sf
