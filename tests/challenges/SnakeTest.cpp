/*
 * Plays the snake game against its clock and also drives its grid directly, to check who can be
 * hurt, how the time is kept and how the snake moves. The segments run from the tail at index 0 to
 * the head at the end, and the aiming helpers rely on that order. Tests that need a known snake
 * stop the grid's routines before they clear it and build their own.
 */
#include "challenges/ChallengeTest.h"
#include "challenges/framework/MinigameController.h"
#include "challenges/snake/MGSnakeController.h"
#include "challenges/snake/MGSnakeGrid.h"
#include "challenges/snake/MGSnakeSegment.h"

namespace sf {
namespace {

class SnakeTest : public ChallengeTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        Enter("snake");
    }

    // These look the instance up at each call, so they still fit after a reload inside a test.
    static MGSnakeGrid& grid() { return *MGSnakeGrid::Instance; }
    static MGSnakeController& controller() { return *MGSnakeController::Instance; }
    static const MinigameController& tuning() { return *MinigameController::Instance; }

    // Turns a direction into an aim measured from straight up: a point right above the start has
    // an angle of 90 and gives an aim of 0.
    static float AngleTo(Vec2 point) { return 90 - (point - shooter().shootStart).Angle(); }

    /// Plays as a person might: a moment's thought, then straight at where the tail is or is about to be.
    void HuntTheTail() {
        while (!challenge().IsOver()) {
            game().Wait(0.7);
            if (!shooter().canShoot || !shooter().canClick) continue;
            // A fast snake moves on while the ball is in flight, so the shot goes to the next
            // segment, whose cell the tail is about to take. With one segment left there is no
            // index 1 to aim at.
            const bool lead = grid().snakeLength() > 1 && grid().moveTime < 0.5f;
            Shoot(AngleTo(grid().snake[lead ? 1 : 0]->node().WorldPosition()));
        }
    }
};

TEST_F(SnakeTest, ItCanBeBeatenInTimeAndTheFastestGameIsKept) {
    // Later than any game can end, so the first game sets the record even if its time runs out.
    float fastest = tuning().snake_Time + 1;
    bool beaten = false;
    for (int round = 0; round < 4; ++round) {
        HuntTheTail();
        AwaitEndPanel();
        // Three signs of a win must agree in each round: every segment scored, time left on the
        // clock and a cheering panel.
        EXPECT_EQ(controller().Beaten(), challenge().Score() == tuning().snake_noOfSegments);
        EXPECT_EQ(controller().Beaten(), controller().Elapsed() < tuning().snake_Time);
        EXPECT_EQ(EndPanelCheers(), controller().Beaten());
        beaten = beaten || controller().Beaten();
        fastest = std::min(fastest, controller().Elapsed());
        EXPECT_EQ(Prefs::GetFloat("snakeScore"), fastest);
        Reload();
    }
    EXPECT_TRUE(beaten);
}

TEST_F(SnakeTest, OnlyTheTailIsHurtAndLosingItMakesTheSnakeFaster) {
    game().Wait(1.1);
    // The routines stop first, so that none of them moves or rebuilds the snake while it is being
    // replaced.
    grid().StopAllRoutines();
    grid().DeleteAllObjectsOnScene();
    // Three segments in a line, tail first and head last. The move time of 100 keeps them in place
    // while the shots fly.
    grid().snake = {grid().MakeTailSegment(3, 3, true), grid().MakeTailSegment(3, 4, true), grid().MakeHead(3, 5)};
    grid().moveTime = 100;
    game().Step(2);
    grid().SetSnakeTargets();
    const auto shootAt = [&](int segment) {
        Shoot(AngleTo(grid().snake[segment]->node().WorldPosition()));
        // A failed ASSERT leaves only this lambda; the test itself goes on to the next shot.
        ASSERT_TRUE(game().WaitUntil([] { return !shooter().isShooting; }));
        EXPECT_EQ(shooter().mainBall->WorldPosition(), controller().startBallPos);
    };

    // The middle and the head are tried before the tail, because losing the tail would make
    // segment 1 the new one.
    shootAt(1);
    shootAt(2);
    EXPECT_EQ(challenge().Score(), 0);
    shootAt(0);
    EXPECT_EQ(challenge().Score(), 1);
    EXPECT_EQ(grid().snakeLength(), 2);
    EXPECT_FLOAT_EQ(grid().moveTime, 100 - tuning().snake_speedUpFactor);
}

TEST_F(SnakeTest, ABallCanBeRecalledAtOnceAndOneInTheAirHoldsTheEndBack) {
    Shoot(0);
    game().Tap("challenge.return");
    EXPECT_EQ(shooter().mainBall->WorldPosition(), controller().startBallPos);

    ASSERT_TRUE(game().WaitUntil([] { return controller().Elapsed() > tuning().snake_Time - 0.2f; }, 90));
    // Fired 0.2 seconds before the end and almost flat, so the ball is still up when the clock
    // runs out. Half a second later the timer shows zero, yet the game must wait for the ball.
    Shoot(85);
    game().Wait(0.5);
    EXPECT_FALSE(challenge().IsOver());
    EXPECT_EQ(controller().timerTextSeconds->text + controller().timerTextMilliseconds->text, "00");
    AwaitEndPanel();
}

TEST_F(SnakeTest, TheCountdownWarnsOfItsLastSecondsAndEndsTheGame) {
    MinigameController::Instance->snake_Time = 6;
    Reload();
    const Label& seconds = *controller().timerTextSeconds;
    ASSERT_TRUE(game().WaitUntil([&] { return seconds.style.colour.g == 0; }));
    EXPECT_EQ(seconds.text, "4");
    AwaitEndPanel();
    EXPECT_NEAR(controller().Elapsed(), 6, 0.02);
    EXPECT_TRUE(game().Shows("Time's up!"));
    EXPECT_FALSE(EndPanelCheers()) << "the time ran out";

    // The first game keeps its time even when the time ran out, and a quicker one is left alone.
    EXPECT_EQ(Prefs::GetFloat("snakeScore", -1), controller().Elapsed());
    EXPECT_TRUE(game().Shows("Time: 6.0 s    Best: 6.0 s"));
    // A stored time of 5 is quicker than the 6 seconds this game takes, so the record stays and
    // the panel shows both.
    Prefs::SetFloat("snakeScore", 5);
    Reload();
    AwaitEndPanel();
    EXPECT_EQ(Prefs::GetFloat("snakeScore"), 5);
    EXPECT_TRUE(game().Shows("Time: 6.0 s    Best: 5.0 s"));
}

TEST_F(SnakeTest, AFreelyRoamingSnakeStaysInOnePiece) {
    grid().StopAllRoutines();
    grid().DeleteAllObjectsBricks();
    grid().GenerateSnake(4);
    grid().RecenterSnake();
    for (int step = 0; step < 200; ++step) {
        grid().MoveSnake();
        for (int i = 1; i < grid().snakeLength(); ++i) {
            // Neighbours must share an edge, so their distances in x and y add up to 1. A diagonal
            // step would give 2 and two segments in one cell 0.
            ASSERT_EQ(std::abs(grid().snake[i]->x - grid().snake[i - 1]->x) +
                          std::abs(grid().snake[i]->y - grid().snake[i - 1]->y),
                      1);
        }
    }
}

TEST(SnakeRoutesTest, RoutesThatASnakeCannotFollowAreRejected) {
    // A grid of 3 by 3 and a snake of 4: cells run from 0 to 2, which puts 0,3 outside, and a
    // route of two cells is too short.
    const auto read = [](const std::string& routes) { ReadSnakeRoutes(Data::Parse(routes, "routes"), 3, 3, 4); };
    EXPECT_NO_THROW(read(R"(["0,0 0,1 1,1 1,0"])"));
    // In the last case the second route closes on itself, since 1,2 lies next to 2,2. It is
    // rejected because its end does not lead on to 0,0, where the first route starts.
    for (const auto& [routes, reason] : {
             std::pair{R"([])", "must hold a route"},
             {R"(["0,0 0;1"])", "must be cells"},
             {R"(["0,0 0,1"])", "shorter than the snake"},
             {R"(["0,2 0,3 1,3 1,2"])", "leaves the grid at 0,3"},
             {R"(["0,0 0,1 0,0 0,1"])", "runs into the snake"},
             {R"(["0,0 0,1 1,1 1,0", "2,2 2,1 1,1 1,2"])", "jumps from 1,2 to 0,0"},
         }) {
        EXPECT_THAT(std::bind(read, routes), testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace sf
