/*
 * Plays challenges from the menu to their end or to an early exit, and checks what is left of
 * lives, coins and best scores. Four challenges share two tests, run once for each row of a table
 * of routes. The coin challenge has its own fixture, which waits for the game to return to the
 * menu instead of closing an end panel. Several checks follow a relaunch, so that they read what
 * was stored.
 */
#include "challenges/ChallengeTest.h"
#include "challenges/framework/MinigameRecords.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

struct Route {
    const char* card;
    int scene;
    const char* bestScoreKey;
    float aim;
    const char* title;
};

class ChallengeJourney : public ChallengeTest, public testing::WithParamInterface<Route> {};

TEST_P(ChallengeJourney, PlayingToTheEndStoresTheResultAndCostsNoLife) {
    LaunchToMenu();
    Enter(GetParam().card);
    ASSERT_EQ(Scenes::ActiveIndex(), GetParam().scene);
    const MinigameType type = challenge().Type();
    const int cap = RewardCap(type);
    // One point short of the cap, any score above zero crosses it. With a cap of 50 and a score of
    // 8, 49 + 8 = 57 pays one reward and leaves 7, which is the (score - 1) % cap expected below.
    SetRewardPoints(type, cap - 1);

    // The shooter can be clickable before it can shoot, so each round lets time pass whether or
    // not it fired. If neither state comes within the limit, the loop ends and the wait for the
    // end panel has to report it.
    while (game().WaitUntil([] { return shooter().canClick || challenge().IsOver(); }, 90) && !challenge().IsOver()) {
        if (shooter().canShoot) Shoot(GetParam().aim);
        game().Wait(1);
    }
    AwaitEndPanel();
    EXPECT_TRUE(game().Shows(GetParam().title));
    // Both values are read while the challenge is still up, since the checks that use them come
    // after its scene has been left.
    const int score = challenge().Score();
    const float result = challenge().Result();
    ASSERT_GT(score, 0);

    game().Click("end.close");
    AwaitMenu();
    EXPECT_TRUE(game().CanTap(std::string("challenge.") + GetParam().card));
    EXPECT_EQ(store().Lives(), kLives);

    Relaunch();
    ReachMenu();
    EXPECT_EQ(RewardPoints(type), (score - 1) % cap);
    EXPECT_EQ(store().Coins(), kCoins + FullReward());
    const char* key = GetParam().bestScoreKey;
    ASSERT_TRUE(Prefs::HasKey(key));
    EXPECT_EQ(Prefs::GetFloat(key), result);
}

TEST_P(ChallengeJourney, RestartingIsFreeAndLeavingCostsALife) {
    LaunchToMenu();
    Enter(GetParam().card);
    Shoot(GetParam().aim);
    game().Click("challenge.pause");
    game().Click("pause.sound");
    EXPECT_FALSE(store().Sound());
    game().Click("pause.restart");
    game().Step(3);
    // The shot fired before the pause must not go on into the restarted challenge, nor may the
    // pause leave time stopped.
    EXPECT_FALSE(shooter().isShooting);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(store().Lives(), kLives);

    // The back key has to open the pause window here, as the next click needs its home button.
    game().Back();
    game().Click("pause.home");
    AwaitMenu();
    EXPECT_EQ(store().Lives(), kLives - 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game().CanTap(std::string("challenge.") + GetParam().card));
    EXPECT_FALSE(Prefs::HasKey(GetParam().bestScoreKey));
}

// The card also names the test, so each must be unique and made of characters that GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(, ChallengeJourney,
                         testing::Values(Route{"balls100", SceneIndex::kHundredBalls, "ballsScore", 35, "100 Balls"},
                                         Route{"hide", SceneIndex::kHideAndSeek, "hideScore", 70, "Hide & Seek"},
                                         Route{"snake", SceneIndex::kSnake, "snakeScore", -20, "Beat the Snake"},
                                         Route{"golf", SceneIndex::kGolf, "golfScore", 11, "Hole in One"}),
                         [](const auto& route) { return route.param.card; });

class CoinChallengeJourney : public ChallengeTest {
protected:
    void SetUp() override {
        player.LevelReached = 40;
        LaunchToMenu();
        Enter("coins");
    }

    /// Gives the coins won, once the game has gone back to the menu by itself.
    int PlayOut(bool recall) {
        int won = 0;
        // The score is caught as the game ends, because the scene closes by itself. The handler
        // writes to a local variable, so it must not fire after this method has returned.
        challenge().GameOverEvent().Add(challenge(), [&] { won = challenge().Score(); });
        Shoot(25);
        game().Wait(0.7);
        if (recall) game().Tap("challenge.return");
        AwaitMenu();
        EXPECT_GT(won, 0);
        return won;
    }
};

TEST_F(CoinChallengeJourney, TheCoinsTouchedArePaidInTheMenuAndItClosesForADay) {
    const int won = PlayOut(false);
    game().Wait(5);
    EXPECT_EQ(store().Coins(), kCoins + won);
    EXPECT_EQ(store().Lives(), kLives);

    game().Click("tab.challenges");
    game().Step(2);
    EXPECT_FALSE(game().FindControl("challenge.coins").value().enabled);
}

TEST_F(CoinChallengeJourney, QuittingBeforeTheShowcaseLosesNothing) {
    const int won = PlayOut(true);
    // The coins must still be unpaid here, or the relaunch would not show that a pending payment
    // survives.
    ASSERT_EQ(store().Coins(), kCoins);
    Relaunch();
    ReachMenu();
    game().Wait(5);
    EXPECT_EQ(store().Coins(), kCoins + won);
}

TEST_F(CoinChallengeJourney, ItCanBePausedAndLeftButNotRestarted) {
    game().Click("challenge.pause");
    game().Wait(0.5);
    EXPECT_FALSE(game().CanTap("pause.restart"));
    game().Click("pause.home");
    AwaitMenu();
    EXPECT_EQ(store().Lives(), kLives - 1);
}

}  // namespace
}  // namespace sf
