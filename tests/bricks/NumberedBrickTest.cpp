/*
 * Checks how numbered bricks and their variants lose their counts: shielded, triangular, infected,
 * long, switching and money bricks. Most tests strike single cells through Touch and read the
 * count at once, while the switch and wall tests shoot real volleys. Where a brick shows something
 * other than its own count, as under an infection, its fields are read directly.
 */
#include "bricks/BrickTest.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "playfield/QvScore.h"

namespace sf {

namespace {

using enum BallMode;
using NumberedBrickTest = BrickTest;

TEST_F(NumberedBrickTest, EachVariantTakesEachBallByItsRule) {
    struct Case {
        const char* cell;
        std::vector<BallMode> balls;
        int left;
    };
    // Touch comes from below, so [B] stops plain and strong balls while [LRT] lets them in. Fire
    // and ice ignore that shield, and after ice one plain ball breaks the brick. In 7*2 the
    // infection has to be worn off first: two plain balls leave the 7 whole and the third makes it
    // 6.
    const Case cases[] = {
        {"7", {Plain}, 6},
        {"7", {Strong}, 5},
        {"2", {Strong}, 0},
        {"7", {Fire}, 0},
        {"7", {Ice}, 1},
        {"1", {Ice}, 0},
        {"g", {Plain}, 0},
        {"◣7", {Plain}, 6},
        {"7[B]", {Plain}, 7},
        {"7[B]", {Strong}, 7},
        {"7[LRT]", {Plain}, 6},
        {"7[B]", {Fire}, 0},
        {"7[B]", {Ice}, 1},
        {"7[B]", {Ice, Plain}, 0},
        {"◣7[L]", {Plain}, 7},
        {"◣7[TB]", {Plain}, 6},
        {"7*2", {Strong}, 7},
        {"7*2", {Plain, Plain}, 7},
        {"7*2", {Plain, Plain, Plain}, 6},
        {"7*2", {Fire}, 1},
    };
    Lay({"99"});
    for (const auto& [cell, balls, left] : cases) {
        const Handle<Node> brick = Place(cell, 4, 4);
        for (const BallMode ball : balls) Touch(4, 4, ball);
        EXPECT_EQ(CountAt(4, 4), left) << cell << " after " << testing::PrintToString(balls);
        EXPECT_EQ(shooter().bricksAmount, LiveBricks()) << cell;
        brick->Get<QvBrick>()->ObjectDestroy();
        ASSERT_TRUE(game().WaitUntil([&] { return !brick; }, 0.25));
    }
}

TEST_F(NumberedBrickTest, OnlyFireAndIceActOnAReservedBrick) {
    Lay({"99 . . . 7"});
    At<QvBrick>(0, 4).boosterReserved = true;
    Touch(0, 4, Plain);
    Touch(0, 4, Strong);
    EXPECT_EQ(CountAt(0, 4), 7);
    // Ice has to come before fire, which would leave no brick to test.
    Touch(0, 4, Ice);
    EXPECT_EQ(CountAt(0, 4), 1);
    Touch(0, 4, Fire);
    EXPECT_EQ(CountAt(0, 4), 0);
}

TEST_F(NumberedBrickTest, TheColourFollowsTheCountAndHoldsBelowTen) {
    Lay({"25"});
    QvBrick& brick = At<QvBrick>(0, 0);
    // One letter for each count from 25 down to 2, 24 in all. A count with no colour running, or
    // with two, would change the length of the string and so fail as well.
    std::string colours;
    for (; brick.hitAmount > 1; brick.GetHit()) {
        ASSERT_EQ(brick.textAmount->text, std::to_string(brick.hitAmount));
        for (int i = 0; i < QvBrick::kColours; ++i) {
            if (brick.colorBlocks[i]->Running()) colours += "PGRYB"[i];
        }
    }
    EXPECT_EQ(colours, "RRRRRRBBYYRRGGGGGGGGGGGG");
}

TEST_F(NumberedBrickTest, ALongBrickIsHitInEveryCellAndLeavesNothingBehind) {
    Lay({"99 . 20 = = . 9 ="});
    Touch(0, 4, Plain);
    Touch(0, 3, Strong);
    Touch(0, 4, Fire);
    // The three hits landed on two different cells, yet all of them count against the cell that
    // holds the number: 20 - 3 = 17.
    EXPECT_EQ(CountAt(0, 2), 17);
    Touch(0, 7, Ice);
    EXPECT_EQ(CountAt(0, 6), 1);

    Touch(0, 7, Plain);
    At<QvBrick>(0, 2).ObjectDestroy();
    // A single step must be enough to free the covered cells, not just the first one.
    game().Step();
    for (const int column : {3, 4, 7}) EXPECT_FALSE(grid().ObjectAt(0, column)) << column;
}

TEST_F(NumberedBrickTest, ASwitchBrickIsSolidEveryOtherTurn) {
    // The switch brick stands in front. When solid it takes the three hits, 20 to 17, and on the
    // next turn they pass through to the brick behind.
    Lay({". . . . 20", ". . . . 20~"}, 3);
    PlayTurn(0);
    EXPECT_EQ(Counts(), (Rows{". . . . 20", ". . . . 17"}));
    PlayTurn(0);
    EXPECT_EQ(Counts(), (Rows{". . . . 17", ". . . . 17"}));
    PlayTurn(0);
    EXPECT_EQ(Counts(), (Rows{". . . . 17", ". . . . 14"}));
}

TEST_F(NumberedBrickTest, ABagBrokenTwiceInAFramePaysAndScoresOnce) {
    Lay({"99 5$"});
    // No step runs between the two calls, so the brick still exists when the second one arrives.
    At<QvBrick>(0, 1).ObjectDestroy();
    At<QvBrick>(0, 1).SetToOneAndHit();
    EXPECT_EQ(grid().thisRoundMoney, 3);
    EXPECT_EQ(QvScore::Instance->points, 10);
    EXPECT_EQ(shooter().bricksAmount, 1);
}

TEST_F(NumberedBrickTest, HalvingRoundsUpAndNeverBreaks) {
    Lay({"7 2 1 8*5"});
    // The decrease booster is this pair of calls. Together they leave 7 at 4, and 1 at 1. On the
    // infected brick both numbers shrink, its own from 8 to 5 and the infection's from 5 to 3.
    for (const Handle<QvBrick> brick : grid().Objects<QvBrick>()) {
        brick->ReduceHitAmount();
        brick->GetHit();
    }
    EXPECT_EQ(Counts(), Rows{"4 1 1 5"});
    EXPECT_EQ(At<QvBrick>(0, 3).infectedBrickScript->hitAmount, 3);
}

// Under the infection the brick's own count changes unseen; once cured, it must show it.
TEST_F(NumberedBrickTest, ACuredBrickShowsTheCountItHasLeft) {
    const std::pair<const char*, std::function<void(QvBrick&)>> cures[] = {
        {"plain ball", [&](QvBrick&) { Touch(0, 4, Plain); }},
        {"ice ball", [&](QvBrick&) { Touch(0, 4, Ice); }},
        {"fire ball", [&](QvBrick&) { Touch(0, 4, Fire); }},
        {"plain ball after the decrease booster",
         [&](QvBrick& brick) { brick.ReduceHitAmount(), brick.GetHit(), Touch(0, 4, Plain); }},
    };
    // Each way must remove an infection of 1 and leave the brick alive, since its label is
    // compared with its own count afterwards.
    for (const auto& [cure, take] : cures) {
        Lay({"99 . . . 7*1"});
        QvBrick& brick = At<QvBrick>(0, 4);
        take(brick);
        ASSERT_FALSE(brick.isInfected) << cure;
        EXPECT_GT(brick.hitAmount, 0) << cure;
        EXPECT_EQ(brick.textAmount->text, std::to_string(brick.hitAmount)) << cure;
    }
}

TEST_F(NumberedBrickTest, AShakingWallOpensNoGap) {
    Lay({"500 500 500 500 500 500 500 500 500", "900 900 900 900 900 900 900 900 900"}, 60);
    Shoot(4.3f);
    // Three seconds of shaking while the 60 balls fly. One that slipped through the lower row
    // would take something off a 500 above it.
    for (int round = 0; round < 15; ++round) {
        for (const Handle<QvBrick> brick : grid().Objects<QvBrick>()) brick->ShakeStrong();
        game().Wait(0.2);
    }
    FinishTurn();
    EXPECT_EQ(Counts()[0], "500 500 500 500 500 500 500 500 500");
}

}  // namespace

}  // namespace sf
