/*
 * Plays the Arcanoid challenge through taps and drags, or by placing the ball directly where a
 * single bounce matters. Begin opens the challenge from the menu at a chosen level index, and Lay
 * can then swap that level for a small one written in the test. Throw and FollowTheBall drive the
 * ball and the paddle, after which the tests look at the score, the end panel and the saved
 * profile. The last test needs no running game and checks the layout reader alone.
 */
#include "challenges/ChallengeTest.h"
#include "challenges/arcanoid/MGArcanoidBrick.h"
#include "challenges/arcanoid/MGArcanoidInput.h"
#include "challenges/arcanoid/MGArcanoidMainControll.h"
#include "challenges/coins/MGCoinsCoin.h"
#include "challenges/endpanel/EndPanelController.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "scenes/arcanoid/ArcanoidScene.h"
#include "support/PlayerTest.h"

namespace sf {
namespace {

using BrickType = MGArcanoidBrick::BrickType;

constexpr float kFingerY = -700;

class ArcanoidTest : public PlayerTest {
protected:
    // The profile is changed before the launch and the level index before the card is clicked,
    // because the challenge starts from that stored index.
    void Begin(int levelIndex = 0) {
        player.LevelReached = 5;
        LaunchToMenu();
        Prefs::SetInt("Arcanoid_levels", levelIndex);
        game().Click("tab.challenges");
        game().Click("challenge.arcanoid");
        AwaitLevel();
    }
    // After a retry or restart the two steps give the old game time to go before the wait looks
    // for a level with bricks.
    void AwaitLevel() {
        game().Step(2);
        ASSERT_TRUE(game().WaitUntil([] { return MGArcanoidMainControll::Instance && Game().bricksAmount > 0; }));
    }

    /// Replaces the level with these rows.
    void Lay(std::string_view rows) {
        MinigameLevelLoad& loader = *MinigameLevelLoad::instance;
        loader.node().DestroyChildren();
        // Cleared between removing the old bricks and making the new ones, so that the count
        // covers the laid rows alone.
        Game().bricksAmount = 0;
        // The rows arrive with their quotes: "r...r...." becomes {"levels": [["r...r...."]]}, one
        // level of one row. Doubled braces are fmt's way to write a single one.
        Instantiate(ArcanoidLevels(Data::Parse(fmt::format(R"({{"levels": [[{}]]}})", rows), "test")).front(),
                    loader.node());
        game().Step(2);
    }

    static MGArcanoidMainControll& Game() { return *MGArcanoidMainControll::Instance; }
    static MGArcanoidInput& Paddle() { return *Scenes::Root().GetInChildren<MGArcanoidInput>(); }
    static Body& Ball() { return *Paddle().ball; }

    // ShootBall comes first because it sets a velocity of its own, which would otherwise replace
    // the one asked for here.
    static void Throw(Vec2 from, Vec2 velocity) {
        Paddle().ShootBall();
        Ball().node().SetWorldPosition(from);
        Ball().velocity = velocity;
    }

    /// The last of a kind in the level, so one of the lowest.
    template <class T>
    static Handle<T> Find(auto matches) {
        // A later match replaces an earlier one, and the handle stays null when nothing matches.
        Handle<T> found;
        for (const Handle<Node> cell : Scenes::Root().Find("levels/level")->Children()) {
            if (const Handle<T> part = cell->Get<T>(); part && matches(*part)) found = part;
        }
        return found;
    }

    /// Keeps the paddle under the ball until the game ends.
    void FollowTheBall(float seconds) {
        // The tap shoots the ball, and the press after it holds the paddle. Being 40 right of the
        // middle, the shot leans a little instead of going straight up and down.
        game().TapAt({40, kFingerY});
        game().Press({40, kFingerY});
        const Handle<Node> ball = Ball().node();
        // Move lets the frames pass here, as the loop has no step of its own. At 60 frames a
        // second, 600 seconds allow 36000 moves.
        for (int frame = 0; frame < seconds * 60 && !Game().IsOver(); ++frame) {
            game().Move({ball->CanvasPosition().x, kFingerY});
        }
        game().Release();
    }
};

TEST_F(ArcanoidTest, APaddleThatFollowsTheBallClearsEveryLevel) {
    Begin();
    const int lives = QvGameResources::Instance->Lives();
    int best = 0;
    for (int level = 1; level <= 10; ++level) {
        EXPECT_TRUE(game().Shows(fmt::format("Level:{}", level)));
        const int bricks = Game().bricksAmount;
        FollowTheBall(600);
        // One point for each brick, so a full score means that the level was cleared and not lost.
        ASSERT_EQ(Game().Score(), bricks) << "level " << level;
        best = std::max(best, bricks);
        EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("Next level"); }, 2));
        EXPECT_TRUE(EndPanelCheers());
        // The panel keeps the highest score so far, which a later level with fewer bricks must not
        // lower.
        EXPECT_EQ(Game().highScore->text, std::to_string(best)) << "the best beside the panel, after level " << level;
        game().Click(level < 10 ? "end.retry" : "end.close");
        if (level < 10) AwaitLevel();
    }
    EXPECT_TRUE(game().WaitUntil([&] { return game().CanTap("challenge.arcanoid"); }));
    // Clearing the tenth level brings the stored index back to the first one.
    EXPECT_EQ(Prefs::GetInt("Arcanoid_levels"), 0);
    EXPECT_EQ(Prefs::GetFloat("arcanoidScore"), best);
    EXPECT_GE(Saved().Lives, lives);
}

TEST_F(ArcanoidTest, ALostBallEndsTheGameOnTheSameLevel) {
    Begin(1);
    Lay(R"("r...r....")");
    // From the middle the ball goes straight up into the fifth of nine cells and scores one point.
    // The second tap takes the paddle away before the ball returns, and the brick in the first
    // cell keeps the level unfinished.
    game().TapAt({0, kFingerY});
    game().TapAt({500, kFingerY});
    ASSERT_TRUE(game().WaitUntil([] { return Game().IsOver(); }));
    game().Wait(1);
    EXPECT_TRUE(game().Shows("Play again"));
    EXPECT_TRUE(game().Shows("Ball lost"));
    EXPECT_FALSE(EndPanelCheers()) << "a point was scored, but the level was lost";
    game().Click("end.close");
    game().Wait(1);
    EXPECT_EQ(Prefs::GetInt("Arcanoid_levels"), 1);
    EXPECT_EQ(Saved().PointsArcanoid, 1);
    EXPECT_EQ(Saved().Lives, player.Lives);
}

TEST_F(ArcanoidTest, ThePaddlesPlaceIsTheAim) {
    Begin();
    // Angles count from the right, so 90 is straight up; the far left gives 175 and the far right
    // 5. ResetRound takes the ball back for the next shot.
    for (const auto& [x, degrees] : {std::pair{-530, 175}, {0, 90}, {530, 5}}) {
        game().TapAt({x, kFingerY});
        EXPECT_NEAR(Ball().velocity.Angle(), degrees, 0.1);
        Paddle().ResetRound();
    }
}

TEST_F(ArcanoidTest, AStrayFingerNeitherShootsNorTakesThePaddle) {
    Begin();
    game().Press({0, kFingerY}, 0);
    game().Press({300, 0}, 1);
    // Lifting the second finger must not count as the release that shoots, and the paddle must go
    // on following finger 0.
    game().Release(1);
    game().Move({-200, kFingerY}, 0);
    EXPECT_FALSE(Paddle().ballShot);
    EXPECT_NEAR(Paddle().platform->CanvasPosition().x, -200, 1);
}

TEST_F(ArcanoidTest, EachKindOfBrickTakesItsOwnNumberOfHits) {
    Begin();
    // The r brick is never aimed at, so the level still has a brick when two others have gone.
    Lay(R"("r.R.#.u..")");
    const auto hitFromBelow = [&](Handle<MGArcanoidBrick> brick) {
        Throw(brick->node().WorldPosition() - Vec2{0, 0.9f}, {0, 10});
        // At speed 10 the ball covers up to 2 units in this time, enough for the 0.9 below the
        // brick's centre. A downward velocity means that it has bounced.
        ASSERT_TRUE(game().WaitUntil([] { return Ball().velocity.y < 0; }, 0.2));
    };
    const auto lowest = [](BrickType type) {
        return Find<MGArcanoidBrick>([type](const MGArcanoidBrick& brick) { return brick.brickType == type; });
    };
    const Handle guarded = lowest(BrickType::bottomProtection);
    const Handle metal = lowest(BrickType::metal);
    const Handle armoured = lowest(BrickType::doubleHit);
    // Five hits without a point: the guarded and the metal brick withstand two each from below,
    // the armoured one its first.
    for (const auto brick : {guarded, guarded, metal, metal, armoured}) hitFromBelow(brick);
    ASSERT_TRUE(guarded && metal && armoured);
    EXPECT_EQ(Game().Score(), 0);

    hitFromBelow(armoured);
    // The same guarded brick breaks when struck from its left side, which makes the second point
    // after the armoured one.
    Throw(guarded->node().WorldPosition() - Vec2{1.2f, -0.1f}, {10, 0});
    game().Step(3);
    EXPECT_FALSE(armoured || guarded);
    EXPECT_EQ(Game().Score(), 2);
}

TEST_F(ArcanoidTest, APickupPaysOnceEver) {
    Begin();
    const auto pickup = [](bool heart) {
        return Find<MGCoinsCoin>([heart](const MGCoinsCoin& coin) { return coin.isHeart == heart; });
    };
    for (int round = 0; round < 2; ++round) {
        // Pickups do not count as bricks, and a level without a brick is rejected, hence the r.
        Lay(R"("r.c.h....")");
        for (const bool heart : {true, false}) {
            // The ball is put right on the pickup, almost at rest, so it stays there for the five
            // steps.
            Throw(pickup(heart)->node().WorldPosition(), {0, 0.1f});
            game().Step(5);
        }
        game().Click("challenge.pause");
        game().Click("pause.restart");
        AwaitLevel();
    }
    // Both pickups were touched in both rounds, yet the totals grow as if for one round.
    EXPECT_EQ(Saved().Hearts, player.Hearts + 3);
    EXPECT_EQ(Saved().Lives, player.Lives + 1);
}

TEST_F(ArcanoidTest, ABallBouncingLevelComesDown) {
    Begin();
    // With no vertical speed the ball would go from wall to wall for ever, out of the paddle's
    // reach, unless the game bends its path.
    Throw({0, 0}, {14, 0});
    EXPECT_TRUE(game().WaitUntil([] { return std::abs(Ball().node().WorldPosition().y) > 3; }, 8));
}

TEST_F(ArcanoidTest, APaddleThatJumpsOntoTheBallReturnsIt) {
    Begin();
    Paddle().ShootBall();
    game().Press({0, kFingerY});
    for (int x = -480; x <= 480; x += 40) {
        for (const float y : {-6.1f, -6.3f, -6.5f}) {
            // The paddle first goes to the far side, so that the later move carries it across the
            // field onto a ball already at its own height. Throwing before this move would let the
            // paddle sweep over the ball twice.
            game().Move({x > 0 ? -500 : 500, kFingerY});
            Throw({x / kPixelsPerUnit, y}, {0, -14});
            game().Move({x, kFingerY});
            game().Step(6);
            ASSERT_GT(Ball().velocity.y, 0) << x << ", " << y;
            ASSERT_GT(Ball().node().WorldPosition().y, -6) << x << ", " << y;
        }
    }
}

TEST_F(ArcanoidTest, PauseHoldsTheBallAndLeavingCostsALife) {
    Begin();
    game().TapAt({0, kFingerY});
    game().Click("challenge.pause");
    game().Step();
    const Vec2 held = Ball().node().WorldPosition();
    game().Click("pause.continue");
    // The click itself may let a few frames pass, so the ball may have moved slightly, but not
    // half a unit.
    EXPECT_LT(Distance(Ball().node().WorldPosition(), held), 0.5f);
    game().Step(6);
    EXPECT_GT(Distance(Ball().node().WorldPosition(), held), 0.5f);

    game().Click("challenge.pause");
    game().Click("pause.home");
    EXPECT_TRUE(game().WaitUntil([&] { return game().CanTap("challenge.arcanoid"); }));
    EXPECT_EQ(QvGameResources::Instance->Lives(), player.Lives - 1);
}

TEST(ArcanoidLevels, ABadLayoutIsRejectedWithItsReason) {
    // Each layout breaks one rule: a row of three letters, an unknown letter, a level of just #
    // and c, and a list with no levels.
    for (const auto& [levels, reason] : {std::pair{R"([["rrr"]])", "9 letters"},
                                         {R"([["rrrr?rrrr"]])", "only have the letters"},
                                         {R"([["###.c.###"]])", "no brick"},
                                         {"[]", "empty"}}) {
        const Data layouts = Data::Parse(fmt::format(R"({{"levels": {}}})", levels), "layouts");
        EXPECT_THAT([&] { ArcanoidLevels(layouts); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace sf
