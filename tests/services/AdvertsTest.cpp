/*
 * Runs adverts from the house network inside the real game and checks what is on screen, what is
 * paid and what is counted. Tests ask the manager directly or tap a reward button, then let game
 * time pass; the waits sit just before and just after the moment when a card should end. A
 * rewarded video lasts about five seconds, an interstitial about two, and the next advert needs
 * another second to load. Network gives access to the switches that make shows or loads fail.
 */
#include <csignal>

#include "playfield/QvBricksUI.h"
#include "playfield/QvMainScript.h"
#include "services/AdvertTest.h"
#include "services/adverts/AdFormats.h"
#include "services/adverts/QV_AdMob_ButtonManager.h"
#include "services/adverts/house/HouseAdNetwork.h"

namespace sf {
namespace {

// Looks the network up on the manager's node at each call, so it follows a relaunch but needs a
// launched game.
HouseAdNetwork& Network() {
    return *QV_AdMob_Manager::instance->node().Get<HouseAdNetwork>();
}

TEST_F(AdvertTest, OfflineAVideoIsRefusedQuietlyButAnInterstitialShows) {
    options.services.offline = true;
    LaunchToMenu();
    game().Click("tab.store");
    game().Reveal("store.video");
    // The texts are taken before the tap so that the comparison proves that the refusal puts no
    // message on screen.
    const std::vector<std::string> texts = game().Texts();
    game().Tap("store.video");
    game().Wait(0.5);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(game().Texts(), texts);
    EXPECT_EQ(Sent("ad_shown_shopcoin"), 0);

    // The placement lets only its second request through, so the first call shows nothing and the
    // second brings up the card.
    for (int request = 0; request < 2; ++request)
        adverts().ADS_ShowAd(Location::ChallengeFinished, AdType::Interstitial);
    EXPECT_TRUE(AdOnScreen());
}

TEST_F(AdvertTest, InterstitialsCloseByThemselvesAndOnlyTheirOwnPlacementHoldsThemBack) {
    const auto ask = [](Location location) {
        adverts().ADS_ShowAd(location, AdType::Interstitial);
        return AdOnScreen();
    };
    LaunchToMenu();
    EXPECT_FALSE(ask(Location::LevelEndMainMenu));
    ASSERT_TRUE(ask(Location::LevelEndMainMenu));
    game().Wait(1.9);
    EXPECT_TRUE(AdOnScreen());
    game().Wait(0.2);
    EXPECT_FALSE(AdOnScreen());
    // The next advert loads a second after the last one closed.
    game().Wait(1.1);

    // This placement counts its own requests, so its first one is refused even though the other
    // placement has just shown an advert.
    EXPECT_FALSE(ask(Location::ChallengeFinished));
    ASSERT_TRUE(ask(Location::ChallengeFinished));
    // Long enough for the two-second card to close and for the following advert to load.
    game().Wait(3.2);
    EXPECT_FALSE(ask(Location::LevelEndMainMenu));
    EXPECT_TRUE(ask(Location::LevelEndMainMenu));
}

TEST_F(AdvertTest, AButtonAtItsLimitIsGreyUntilTheLimitEndsAlsoAfterARestart) {
    LaunchToMenu();
    game().Click("tab.store");
    for (int video = 0; video < 5; ++video) {
        Watch("store.video");
        game().Wait(1.1);
    }
    // Five videos at 40 coins each make 200 and use up the limit.
    EXPECT_EQ(store().Coins(), 200);
    EXPECT_FALSE(game().FindControl("store.video")->enabled);

    Relaunch();
    ReachMenu();
    game().Click("tab.store");
    game().Reveal("store.video");
    EXPECT_FALSE(game().FindControl("store.video")->enabled);
    game().app().JumpClock(3600);
    // The button does not change at the instant the limit ends; this wait gives it time to check
    // again.
    game().Wait(0.6);
    EXPECT_TRUE(game().FindControl("store.video")->enabled);
}

TEST_F(AdvertTest, TheFirstPlacementThatAllowsAShowTakesItAndTheOnesBeforeCountTheRequest) {
    using AdLimit = QV_AdMob_AdPlacement::AdLimit;
    LaunchToMenu();
    const auto addPlacement = [](std::vector<AdLimit> limits, int coins) -> QV_AdMob_AdPlacement& {
        // The vector owns the placement through a pointer, so the returned reference stays valid
        // when a later call makes the vector grow.
        auto& placement = *adverts().adPlacements.emplace_back(std::make_unique<QV_AdMob_AdPlacement>());
        placement.uniqueId = fmt::format("menu{}", coins);
        placement.location = Location::MainMenu;
        // Borrows the ad unit of the shop's video, so the new placement has an advert to show.
        placement.adUnitId = *adverts().PlacementsAt(Location::ShopCoin, AdType::RewardedVideo).front()->adUnitId;
        placement.limitConditions = std::move(limits);
        placement.reward.Coins = coins;
        return placement;
    };
    QV_AdMob_AdPlacement& everySecond =
        addPlacement({{.limitType = AdLimit::LimitType::MaxNumberInLevelFrame, .levelNumberLimit = 2}}, 1);
    addPlacement({}, 10);

    // Ready because the second placement has no limits. Asking must not count as a request, so the
    // first placement's counter stays at 0.
    EXPECT_TRUE(adverts().ADS_IsAdReady(Location::MainMenu, AdType::RewardedVideo));
    EXPECT_EQ(everySecond.numOfLevelsShown, 0);
    // The first request is refused by everySecond and falls through to the placement paying 10.
    // The second satisfies everySecond, which pays 1 and starts counting anew, making 11. The
    // third falls through again, making 21 and leaving its counter at 1.
    for (const int coins : {10, 11, 21}) {
        adverts().ADS_ShowAd(Location::MainMenu, AdType::RewardedVideo);
        game().Wait(6.2);
        EXPECT_EQ(store().Coins(), coins);
    }
    EXPECT_EQ(everySecond.numOfLevelsShown, 1);
}

TEST_F(AdvertTest, AButtonThatHidesItselfComesBackWhenItsAdvertDoes) {
    LaunchToMenu();
    adverts().PlacementsAt(Location::Gift, AdType::RewardedVideo).front()->isEnabled = false;
    Node& node = Scenes::Root().AddChild("offer");
    node.Add<Button>("test.offer");
    node.Add<QV_AdMob_ButtonManager>(Location::Gift, AdType::RewardedVideo).automatedVisibility = true;
    game().Wait(1);
    EXPECT_FALSE(node.Active());
    adverts().PlacementsAt(Location::Gift, AdType::RewardedVideo).front()->isEnabled = true;
    // The node is inactive by now, so its return must not depend on the node being active.
    game().Wait(0.6);
    EXPECT_TRUE(node.Active() && node.Get<Button>()->interactable);
}

TEST_F(AdvertTest, AFailedShowOrLoadPaysNothingAndTheNetworkIsAskedAgainEachSecond) {
    LaunchToMenu();
    int failures = 0;
    QV_AdMob_DefaultFormat::OnAdFailedToShow.Add(adverts(), [&](QV_AdMob_AdUnitId&) { ++failures; });
    game().Click("tab.store");
    Network().failShows = true;
    game().Click("store.video");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(AdOnScreen());

    Network().failShows = false;
    Network().failLoads = true;
    game().Click("store.video");
    game().Back();
    // Only requests made from here on are counted. One a second gives five in 5.5 seconds, and the
    // extra half second keeps the result away from a boundary.
    const int requests = Network().loadRequests;
    game().Wait(5.5);
    EXPECT_EQ(Network().loadRequests - requests, 5);
    game().Click("store.video");
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Sent("ad_shown_shopcoin"), 5);
    EXPECT_EQ(store().Coins(), 0);

    Network().failLoads = false;
    game().Wait(1.1);
    Watch("store.video");
    // The video has already paid its 40 coins, so a second completion call must add nothing.
    adverts().RewardVideoCompleted();
    EXPECT_EQ(store().Coins(), 40);
}

TEST_F(AdvertTest, AVideoDoesNotRunOnInTheBackground) {
    LaunchToMenu();
    adverts().ADS_ShowAd(Location::ShopCoin, AdType::RewardedVideo);
    game().app().SetForeground(false);
    // Six seconds would be enough for the whole video in front. Nothing may be paid here, and the
    // video still needs its full length after the return.
    game().Wait(6);
    EXPECT_EQ(store().Coins(), 0);
    game().app().SetForeground(true);
    game().Wait(5.1);
    EXPECT_EQ(store().Coins(), 40);
}

TEST_F(AdvertTest, ABannerShownDuringAVideoLeavesTheVideosReward) {
    LaunchToMenu();
    adverts().ADS_ShowAd(Location::ShopCoin, AdType::RewardedVideo);
    game().Wait(1);
    // The banner goes through the same ADS_ShowAd call while the video's reward is still due, and
    // it must not replace that reward.
    adverts().ADS_ShowAd(Location::LevelsBegin, AdType::Banner);
    game().Wait(5);
    EXPECT_EQ(store().Coins(), 40);
}

TEST_F(AdvertTest, ARewardForALevelThatWasLeftDoesNoHarm) {
    LaunchToMenu();
    const int balls = QvMainScript::Instance->ballsAmount;
    // These rewards act on a level, but none is running. Each video plays to its end so that its
    // reward really is handed out; afterwards the field state, ball count and prop flag must be as
    // before.
    for (const Location location : {Location::LevelLost, Location::LevelWin, Location::Gift, Location::LevelBeginProp,
                                    Location::LevelBeginHelp, Location::LevelSetterBalls}) {
        adverts().ADS_ShowAd(location, AdType::RewardedVideo);
        ASSERT_TRUE(AdOnScreen());
        game().Wait(6.2);
    }
    EXPECT_EQ(CurrentFieldState(), FieldState::None);
    EXPECT_EQ(QvMainScript::Instance->ballsAmount, balls);
    EXPECT_FALSE(QvGrid::Instance->startingWithProp);
}

// Nothing else in the win window saves after a video has doubled the level's coins.
TEST_F(AdvertTest, APowerCutAfterTheLevelsCoinsAreDoubledKeepsThem) {
    constexpr int kLevel = 10;
    LaunchToMenu();
    const int before = store().Coins();
    // EXPECT_EXIT runs this in a child process, so the parent's game never plays the level and
    // learns the outcome only from the save file that both share.
    const auto doubleAndLosePower = [&] {
        BeginLevel(kEasyLevel, kLevel);
        ASSERT_EQ(PlayOneShot(), FieldState::Won);
        ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("win.double"); }));
        const int once = store().Coins() - before;
        Watch("win.double");
        ASSERT_EQ(store().Coins(), before + 2 * once);
        // SIGKILL cannot be caught, so no destructor or quit handler gets a chance to save; only
        // what is already on disk remains.
        raise(SIGKILL);
    };
    EXPECT_EXIT(doubleAndLosePower(), testing::KilledBySignal(SIGKILL), "");
    // The stars are read from the save because the parent's memory does not have them. Levels
    // count from 1 and the list from 0.
    const int stars = Saved().StarsAmountScore.at(kLevel - 1);
    ASSERT_GT(stars, 0);
    EXPECT_EQ(Saved().Hearts, before + 2 * stars * QvBricksUI::Instance->oneStarNormalCoinPrize);
}

TEST_F(AdvertTest, TheBannerCoversNoControlAndItsCardHoldsTheVolley) {
    LaunchToMenu();
    EXPECT_FALSE(game().CanTap("advert.banner"));
    // A single ball cannot clear a brick of 99, so the level is not won while the banner is being
    // tested.
    BeginLevel("balls 1\nfield\n. . . . 99 . . . .\n");
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    const Rect strip = Network().strip->WorldRect();
    for (const ControlView& control : game().Controls()) {
        // Apart from the banner itself, each control must start at or above the top edge of the
        // strip.
        EXPECT_TRUE(control.name == "advert.banner" || control.rect.min.y >= strip.max.y) << control.name;
    }

    Shoot(game(), 0);
    game().Step(5);
    const Handle<Node> ball = QvMainScript::Instance->ballSpawnFolder->FirstChild();
    game().Tap("advert.banner");
    // One step lets the card take hold before the position is noted. A held ball does not move at
    // all, so exact equality is the right comparison.
    game().Step();
    const Vec2 held = ball->WorldPosition();
    game().Wait(10);
    EXPECT_EQ(ball->WorldPosition(), held);
    game().Back();
    game().Step(3);
    EXPECT_NE(ball->WorldPosition(), held);

    game().Wait(1.2);
    EXPECT_FALSE(game().CanTap("advert.banner"));
    EXPECT_EQ(Prefs::GetInt("levelBanner_impressions_lowBits"), 1);
}

}  // namespace
}  // namespace sf
