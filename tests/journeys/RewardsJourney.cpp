/*
 * Earns each reward that a video advert pays for and checks the amounts, the events and the
 * buttons. Most tests go through Earn, which first closes the advert early and expects nothing,
 * then watches it through the same button and expects one completion event. The game is launched
 * first and the live objects are adjusted afterwards, before the level begins. Coins, lives and
 * balls are compared as one set after an early close, so a reward of the wrong kind is noticed
 * too.
 */
#include "playfield/QvGameManager.h"
#include "playfield/QvMainScript.h"
#include "services/AdvertTest.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

class RewardsJourney : public AdvertTest {
protected:
    void CloseEarly(std::string_view button) {
        game().Click(button);
        // Taken after the click, so anything the advert pays from here on shows up as a
        // difference.
        const int coins = store().Coins(), lives = store().Lives(), balls = Balls();
        game().Wait(4.5);
        game().Tap("advert.close");
        game().Wait(1.1);
        EXPECT_FALSE(AdOnScreen());
        EXPECT_EQ(std::tuple(store().Coins(), store().Lives(), Balls()), std::tuple(coins, lives, balls)) << button;
    }

    /// The offer pays nothing when closed early, and still stands.
    void Earn(std::string_view button, const std::string& event) {
        CloseEarly(button);
        EXPECT_EQ(Sent(event), 0);
        Watch(button);
        // Exactly one event in all: the early close must have sent none, and the full view must
        // not send two.
        EXPECT_EQ(Sent(event), 1);
    }

    static int Balls() { return QvMainScript::Instance->ballsAmount; }
};

TEST_F(RewardsJourney, CoinsInTheStoreAndALife) {
    player.Lives = 2;
    LaunchToMenu();
    game().Click("tab.store");
    Earn("store.video", "add_complete_40CoinsShop");
    game().Step();
    EXPECT_EQ(Saved().Hearts, 40);
    EXPECT_EQ(Sent("ad_shown_shopcoin"), 4);
    EXPECT_EQ(Sent("ad_compl_shopcoin"), 1);

    // Read again here instead of relying on the 2 set at the start, so only the change made by the
    // advert counts.
    const int lives = store().Lives();
    game().Click("top.lives");
    game().Wait(1);
    Earn("lives.advert", "ad_compl_lifewindow");
    EXPECT_EQ(store().Lives(), lives + 1);
}

TEST_F(RewardsJourney, TheDailyRewardTwice) {
    player.DailyRewardInfo->LastClaimed = "3/4/2026 00:00:00";
    WriteSave();
    Launch();
    game().Click("daily.collect");
    game().Wait(3);
    const int once = store().Coins();
    ASSERT_GT(once, 0);

    // Writing the same save again takes back the first claim, so the reward can be collected once
    // more from the same starting coins. The check for 2 * once holds only if that start is zero.
    WriteSave();
    Launch();
    Earn("daily.double", "add_complete_dailyRewardMultiply");
    game().Wait(3);
    EXPECT_EQ(store().Coins(), 2 * once);
}

TEST_F(RewardsJourney, DoubledChallengesAllowOneVideoEachTimeTheOfferOpensInAnyRun) {
    const auto videoAllowed = [] {
        return adverts().ADS_IsAdReady(Location::OpenChallenge, AdType::RewardedInterstitial);
    };
    const auto openOffer = [&] {
        LaunchToMenu();
        EXPECT_FALSE(videoAllowed());
        game().Click("tab.challenges");
        game().Click("challenge.double");
        EXPECT_TRUE(videoAllowed());
    };
    openOffer();
    // Earn does not fit here: closing early uses up the one video, and the button stays disabled
    // until the offer is opened again.
    CloseEarly("double.watch");
    EXPECT_FALSE(store().DoubleRewardChallengeActive());
    EXPECT_FALSE(game().FindControl("double.watch")->enabled);

    openOffer();
    Watch("double.watch");
    EXPECT_TRUE(store().DoubleRewardChallengeActive());
    // The tolerance of 0.1 minutes leaves six seconds for the time that passes after the reward.
    EXPECT_NEAR((store().DoubleRewardChallengeEndDate() - DateTime::Now()).TotalMinutes(), 30, 0.1);
    EXPECT_EQ(Sent("add_complete_doubleCoinChallenge"), 1);
    EXPECT_EQ(Sent("ad_compl_openchallenge"), 0);
}

TEST_F(RewardsJourney, BallsAndAPropBeforeALevelThatKeepsBeingLost) {
    LaunchToMenu();
    // Makes the game believe that a level has been lost seven times, and has to be in place before
    // the level begins.
    QvGameManager::Instance->levelLoseCheck = {.levelNum = 9, .lostCount = 7};
    BeginLevel(kEasyLevel);
    Earn("props.balls", "add_complete_addBallsSetter");
    EXPECT_EQ(Balls(), 20);
    game().Wait(1.1);
    Earn("props.random", "add_complete_startWithRandomProp");
    game().Click("prop.close");
    Earn("helpballs.video", "add_complete_addBallsHelp");
    // The balls went from 20 to 35, so the last two videos have added 15 between them.
    EXPECT_EQ(Balls(), 35);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    const auto occupied = [](Handle<Node> cell) { return cell->ChildCount() > 0; };
    EXPECT_GT(std::ranges::count_if(QvGrid::Instance->gridSlots, occupied), 1);
}

TEST_F(RewardsJourney, AReviveCostsNoLifeHoweverLongItsVideosTake) {
    LaunchToMenu();
    BeginLevel(kHopelessLevel);
    ASSERT_EQ(PlayOneShot(), FieldState::Lost);
    Earn("fail.revive", "add_complete_deleteOneRow");
    // Two adverts, one cut short and one watched, have run while the level stood lost. The wait
    // makes sure that the loss does not take hold afterwards.
    game().Wait(10);
    EXPECT_NE(CurrentFieldState(), FieldState::Lost);
    EXPECT_EQ(store().Lives(), 5);
}

TEST_F(RewardsJourney, TheLevelsCoinsTwiceButNotThrice) {
    LaunchToMenu();
    BeginLevel(kEasyLevel);
    ASSERT_EQ(PlayOneShot(), FieldState::Won);
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("win.double"); }));
    // The doubled total below is 2 * once only when the player had no coins before this level.
    const int once = store().Coins();
    ASSERT_GT(once, 0);
    Earn("win.double", "add_complete_doubleCoinLevel");
    game().Wait(2);
    EXPECT_EQ(store().Coins(), 2 * once);
    EXPECT_FALSE(game().FindControl("win.double")->enabled);
}

TEST_F(RewardsJourney, ACaughtGift) {
    LaunchToMenu();
    QvLevelTest::Instance->giftLevels.push_back({.giftType = QvGiftManager::GiftTypes::Coin, .level = 10});
    // The gift lies in the middle of the nine columns, in the way of a shot aimed at 0. The brick
    // of 99 outlasts the single ball, so the field becomes ready again instead of won.
    BeginLevel("balls 1\nfield\n99 . . . gift . . . .\n");
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    Shoot(game(), 0);
    Earn("gift.video", "add_complete_collectGift");
    EXPECT_EQ(AwaitTurn(game()), FieldState::Ready);
    EXPECT_GT(store().Coins(), 0);
}

}  // namespace
}  // namespace sf
