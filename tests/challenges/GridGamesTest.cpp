/*
 * Checks the bricks of two grid games: the numbered ones of hundred balls, hit directly, and the
 * hidden ones of hide and seek, found by a real shot. Each test sets the tuning between reaching
 * the menu and entering the game, so that the grid is built from it.
 */
#include "challenges/ChallengeTest.h"
#include "challenges/framework/MinigameController.h"
#include "challenges/grid/HideAndSeek.h"
#include "challenges/grid/HundredBalls.h"

namespace sf {
namespace {

using GridGamesTest = ChallengeTest;

TEST_F(GridGamesTest, ANumberedBrickChangesColourByItsTensAndScoresOnce) {
    LaunchToMenu();
    MinigameController& tuning = *MinigameController::Instance;
    // Starts the brick above 20, so that it has to be hit down to the boundary between 20 and 19,
    // where the colour changes.
    tuning.balls100_brickHealthLower = 25;
    tuning.balls100_brickHealthUpper = 26;
    Enter("balls100");

    const Handle<MG100Brick> brick = Scenes::Root().GetInChildren<MG100Brick>();
    while (brick->hitAmount > 20) brick->GetHit();
    EXPECT_EQ(brick->colorBrickIndex, 2);
    brick->GetHit();
    EXPECT_EQ(brick->colorBrickIndex, 4);
    EXPECT_EQ(brick->textAmount->text, "19");

    // The brick has 19 left, so six of these 25 hits come after it is broken. They must not add to
    // the score of 1.
    for (int hit = 0; hit < 25; ++hit) brick->GetHit();
    game().Wait(0.3);
    EXPECT_FALSE(brick);
    EXPECT_TRUE(game().Shows("Score: 1"));
}

TEST_F(GridGamesTest, HiddenBricksAreKeptFromTheAimButNotFromTheBalls) {
    LaunchToMenu();
    MinigameController::Instance->hiddenBricks_noOfBricks = 1;
    MinigameController::Instance->hiddenBricks_chanceForSquare = 100;
    Enter("hide");
    const Handle<MGHBBrick> brick = MGHBGrid::Instance->generatedBricks.at(0);
    game().TapAt({0, 0});
    EXPECT_FALSE(shooter().isShooting);

    const Vec2 way = brick->node().WorldPosition() - shooter().mainBall->WorldPosition();
    // Angle counts from the horizontal and Aim from straight up, hence the 90 minus.
    Aim(90 - way.Angle());
    EXPECT_TRUE(brick->hidden);
    // The preview line runs on past the brick, so its length does not give the hiding place away.
    EXPECT_GT(shooter().preview.ballLine->size.y, way.Length());

    game().Release();
    ASSERT_TRUE(game().WaitUntil([&] { return brick->isDone; }));
    EXPECT_FALSE(brick->hidden);
    game().Wait(1.1);
    EXPECT_TRUE(challenge().IsOver()) << "the last brick ends the game without waiting for the balls";
    EXPECT_EQ(challenge().Score(), 1);
}

}  // namespace
}  // namespace sf
