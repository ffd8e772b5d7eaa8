/*
 * Plays short written levels through the real game and checks the grid's rules: layout, feeding
 * rows, winning and losing, scoring and remarks. Each turn that does not end the level drops the
 * bricks by one row, so tests look for a brick one row lower after every PlayTurn. Rows and
 * columns count from 0 at the top left.
 */
#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "playfield/FieldTest.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using Grid = FieldTest;

TEST_F(Grid, LaysALevelOutAtAnyWidthAndKeepsSizesAsRowsDrop) {
    StartLevel("balls 3\nstart-row 2\nfield\n90 . . . . g ◢80");

    // Seven cells in the line make the grid seven wide. Cells grow to fill the width of nine,
    // hence the scale of 9 / 7 below.
    EXPECT_EQ(grid().Rows(), 7);
    EXPECT_EQ(std::tuple(CountAt(2, 0), CountAt(2, 5), CountAt(2, 6)), std::tuple(90, 1, 80));
    const Handle<Node> brick = grid().ObjectAt(2, 0);
    EXPECT_LT(brick->WorldPosition().x, 0);
    EXPECT_EQ(shooter().bricksAmount, 3);

    PlayTurn(0);
    EXPECT_EQ(grid().ObjectAt(3, 0), brick);
    // gridX holds the row, not the column.
    EXPECT_EQ(brick->Get<QvBrick>()->gridX, 3);
    EXPECT_FLOAT_EQ(brick->World().xAxis.x, 9.0f / 7);
}

TEST_F(Grid, BagsHoldCoinsOnlyUntilTheLevelHasAStar) {
    const std::string level = "balls 3\nfield\n5$ . . . . . . . .";
    StartLevel(level);
    EXPECT_TRUE(grid().Objects<QvBrick>().at(0)->isBag);

    // Index 0 is level 1, the level StartLevel plays by default.
    QvGameResources::Instance->StarsAmounScore()[0] = 2;
    StartLevel(level);
    EXPECT_FALSE(grid().Objects<QvBrick>().at(0)->isBag);
}

TEST_F(Grid, EstimatesTheStarReferenceUnlessTheLevelGivesOne) {
    const std::string rows =
        "feed\n1 1 . . . . . . .\n1 ◤1 . . . . . . .\n1[B] 1 g 1~ F1 . . . .\nfield\n1 1 1 1 1 1 1 1 1";
    StartLevel("balls 1\n" + rows);
    // 16 * 15 * 5 = 1200 is 10 + 20 + ... + 150, the points of fifteen bricks destroyed in one
    // combo. The two factors after it bring the reference to about 533.3.
    EXPECT_FLOAT_EQ(QvScore::Instance->maxPointsAmount, 16 * 15 * 5 * (8.0f / 9) / 2);

    StartLevel("balls 1\nmax-points 777\n" + rows);
    EXPECT_EQ(QvScore::Instance->maxPointsAmount, 777);
}

TEST_F(Grid, IsWonOnlyOnceEveryRowHasEntered) {
    StartLevel("balls 4\nfeed\n. . . . g . . . .\n. . . . . . . . .\nfield\n. . . . 2 . . . .");

    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
    // Rows are fed from the last line upwards, so the empty one enters first. The field is then
    // clear, but a row is still to come and the level goes on.
    EXPECT_EQ(std::tuple(grid().addCounter, LiveBricks()), std::tuple(1, 0));
    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
    EXPECT_EQ(std::tuple(grid().addCounter, CountAt(0, 4)), std::tuple(2, 1));
    EXPECT_EQ(grid().Objects<QvBrick>().at(0)->gridX, 0);
    EXPECT_EQ(PlayTurn(0), FieldState::Won);
}

TEST_F(Grid, WarnsOfLowBricksAndIsLostWhenOneReachesTheBottom) {
    StartLevel("balls 1\nstart-row 5\nfield\n99 . . . . . . . o");

    // The brick starts in row 5 and reaches 6, 7 and 8 in three turns. Row 7 raises the warning
    // and row 8 loses the level.
    PlayTurn(0);
    EXPECT_FALSE(grid().warning->Active());
    PlayTurn(0);
    EXPECT_TRUE(grid().warning->Active());
    EXPECT_EQ(PlayTurn(0), FieldState::Lost);
    EXPECT_FALSE(grid().warning->Active());
    EXPECT_EQ(game().app().services().Events().CountOf("level_1_lost_imp"), 1);
    EXPECT_EQ(game().app().services().LevelEvents().Sent().back().parameters,
              R"({"level_number":"1", "result":"lose"})");
}

TEST_F(Grid, ADyingSpecialBrickInTheBottomRowLosesNothing) {
    StartLevel("balls 1\nstart-row 6\nfield\n99 . . . . . . . .\n. . . . . . . . H5");
    const Handle<Node> hole = grid().ObjectAt(7, 8);
    hole->Get<QvHitCatcher>()->SetToOneAndHit();
    // Moves the hit brick from row 7 into the bottom row while it is still dying. The assertions
    // below make sure that it is there and not yet gone, as the last check would prove nothing
    // otherwise.
    grid().MoveDownBlocks();
    game().Step(3);

    ASSERT_EQ(grid().ObjectAt(8, 8), hole);
    ASSERT_TRUE(hole);
    EXPECT_FALSE(grid().gameFinished);
}

TEST_F(Grid, ALevelThatStartsInTheBottomRowIsLostWithoutADrop) {
    StartLevel("balls 1\nstart-row 7\nfield\n50 . . . . . . . .\n60 . . . . . . . .");
    EXPECT_EQ(PlayTurn(0), FieldState::Lost);
    // Both rows are where they began, so the loss came before any drop.
    EXPECT_EQ(std::tuple(CountAt(7, 0), CountAt(8, 0)), std::tuple(50, 60));
}

TEST_F(Grid, ADamagedLevelLeavesThePlayerInTheMenuWithEveryLife) {
    OpenMenu();
    // Set directly because BeginLevel insists that the level passes CheckLevel.
    grid().draftLevel = "balls 5\nfield\n. . what . . .";
    const int lives = QvGameResources::Instance->Lives();
    testing::internal::CaptureStderr();
    game().Click("map.level1");
    game().Wait(1);

    // The message counts rows and columns from 1.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("row 1, column 3"));
    EXPECT_TRUE(game().Shows("cannot be played"));
    EXPECT_EQ(CurrentFieldState(), FieldState::None);
    EXPECT_EQ(QvGameResources::Instance->Lives(), lives);
    game().Back();
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("map.level1"));
}

TEST_F(Grid, CombosFillTheStarBarAndEarnPraise) {
    StartLevel("balls 1\nmax-points 120\nfield\n9 9 9 9 9 9 9 9 9");
    const QvScore& score = *QvScore::Instance;
    const auto destroy = [](int column, int row = 0) { grid().ObjectAt(row, column)->Get<QvBrick>()->ObjectDestroy(); };

    destroy(0);
    EXPECT_FALSE(score.good->Active());
    destroy(1);
    EXPECT_TRUE(score.good->Active());
    destroy(2);
    EXPECT_TRUE(score.excellent->Active() && !score.good->Active());
    // A combo pays 10, 20 and 30 points, 60 in all, out of the 120 the level gives as its
    // reference.
    EXPECT_EQ(std::tuple(score.points, score.starNum), std::tuple(60, 1)) << "exactly half is one star";

    PlayTurn(0);
    // The turn has moved the bricks to row 1 and ended the combo, so this one is worth 10 again.
    destroy(3, 1);
    EXPECT_EQ(std::tuple(score.points, score.starNum), std::tuple(70, 2)) << "the combo starts over";
}

TEST_F(Grid, AWastedTurnIsRemarkedOnOnceALevelHasBeenWon) {
    StartLevel("balls 1\nfield\n9 9 9 9 9 9 9 9 9");
    PlayTurn(0);
    EXPECT_FALSE(QvScore::Instance->poor->Active());
    // Marks the first level, index 0, as reached. Until then a turn that destroys nothing passes
    // without a remark.
    QvGameResources::Instance->SetLevelReached(0);
    PlayTurn(0);
    EXPECT_TRUE(QvScore::Instance->poor->Active());
}

}  // namespace
}  // namespace sf
