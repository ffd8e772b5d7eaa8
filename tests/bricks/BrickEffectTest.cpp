/*
 * Checks what special bricks do to the field around them, with fields written as rows of text.
 * Expect lays a field, shoots, lets the effects settle and compares the counts that remain; other
 * tests use Touch or whole turns to look at one moment or one brick. Shoot(0) goes up column 4, so
 * the brick to set off stands there. Expected rows leave out the empty cells at their end.
 */
#include "bricks/BrickTest.h"
#include "bricks/special/Qv_Infected_Brick.h"

namespace sf {

namespace {

class BrickEffectTest : public BrickTest {
protected:
    struct Volley {
        const char* what;
        Rows before;
        Rows after;
    };

    /// Shoots straight up once into each field.
    void Expect(const std::vector<Volley>& volleys) {
        for (const auto& [what, before, after] : volleys) {
            SCOPED_TRACE(what);
            Lay(before);
            Shoot(0);
            Settle();
            EXPECT_EQ(Counts(), after);
            // Bricks destroyed by an effect must leave the shooter's own tally too.
            EXPECT_EQ(shooter().bricksAmount, LiveBricks());
        }
    }

    static int CountBricks(bool QvBrick::*flag) { return std::ranges::count_if(grid().Objects<QvBrick>(), flag); }
};

TEST_F(BrickEffectTest, BombsClearTheirArea) {
    const auto around = [](std::string bomb) {
        return Rows{"9 . . 9 9 9", ". . . 9 9 9", "9 . . 9 " + bomb + " 9 . . 9"};
    };
    // In the last case B-1 clears its row and sets off B#5 in column 0, whose box takes columns 0
    // and 1 of the row above but must leave column 8.
    Expect({
        {"column", around("B|1"), {"9 . . 9 . 9", ". . . 9 . 9", "9 . . 9 . 9 . . 9"}},
        {"row", around("B-1"), {"9 . . 9 9 9", ". . . 9 9 9"}},
        {"both", around("B+1"), {"9 . . 9 . 9", ". . . 9 . 9"}},
        {"box", around("B#1"), {"9 . . 9 9 9", "", "9 . . . . . . . 9"}},
        {"a box at the edge does not wrap",
         {". . . . . . . . 9", "9 9 9 . . . . . 9", "B#5 . . . B-1"},
         {". . . . . . . . 9", ". . 9 . . . . . 9"}},
    });
}

TEST_F(BrickEffectTest, RunnersClearTheSideThatTheyFace) {
    Expect({
        {"monster right", {"7", "9 . . 9 M>1 9 . G9 9"}, {"7", "9 . . 9"}},
        {"monster left", {"7", "9 . . 9 M<1 9 . . 9"}, {"7", ". . . . . 9 . . 9"}},
        {"bricklop right", {"7", "9 . . 9 L>1 9 . G9 9"}, {"7", "9 . . 9"}},
        {"bricklop left", {"7", "9 . . 9 L<1 9 . . 9"}, {"7", ". . . . . 9 . . 9"}},
        {"nothing to eat", {"9 . . . M>1"}, {"9"}},
    });
}

TEST_F(BrickEffectTest, EffectsSetEachOtherOff) {
    // A bomb reached by another effect goes off whatever its count. In the second case the monster
    // runs right into B|9, which clears column 7 and sets off L<9 above; that sweeps the top row
    // to the left, and the 5 in column 8 remains.
    Expect({
        {"two bombs in one row", {"7 . 9", ". . B+9 . B-1 . 9"}, {"7"}},
        {"monster, bomb, bricklop",
         {"7 . 9 . . . . L<9", ". . . . . . . 9 5", ". . . . M>1 . . B|9"},
         {". . . . . . . . 5"}},
        {"bomb, firework", {"G50 . 9 . . . 9 . 9", "F9 . . . B-1"}, {"50"}},
        {"jumper, bomb", {"9 B|9", ".", ". G9 . . J1 . . . G50"}, {". . . . . . . . 50"}},
        {"a laser reaches special bricks", {"7 9", ". B|2 . . -"}, {"7"}},
    });
}

TEST_F(BrickEffectTest, TargetListsFollowTheRows) {
    StartLevel(LevelText({"7 . . . B|2"}, 1, {". . . . 9 8"}));
    PlayTurn(0);
    EXPECT_EQ(Counts(), (Rows{". . . . 9 8", "7 . . . 1"}));
    // The bomb has one hit left, and its column must include the 9 that came in with a later row.
    PlayTurn(0);
    EXPECT_EQ(Counts(), (Rows{". . . . . 8", "7"}));
}

TEST_F(BrickEffectTest, FireworkAndBlackHoleTakeThreeNumberedBricksAndToxinPoisonsThree) {
    for (const std::string kind : {"F1", "H1", "T1"}) {
        SCOPED_TRACE(kind);
        Lay({"50 50 50 . . . 50 50 B#9", ". . . . " + kind});
        Shoot(0);
        Settle();
        // The row holds five 50s and a bomb: taking three leaves 2 + 1 = 3, while the toxin leaves
        // all 6 standing.
        EXPECT_EQ(LiveBricks(), kind == "T1" ? 6 : 3);
        EXPECT_EQ(CountBricks(&QvBrick::poisoned), kind == "T1" ? 3 : 0);
        EXPECT_EQ(CountBricks(&QvBrick::boosterReserved), 0);
        EXPECT_EQ(CountAt(1, 8), 9);
    }
}

TEST_F(BrickEffectTest, PoisonBitesEveryTurnAndSparesGlassAndSwitches) {
    // Poison takes 5 a turn: the 5 goes, the 6 drops to 1 and goes a turn later, while g and 30~
    // keep their counts.
    Expect({{"first turn", {"5 6 g 30~", ". . . . T1"}, {". 1 1 30"}}});
    PlayTurn(0);
    EXPECT_EQ(Counts(), Rows{". . 1 30"});
}

TEST_F(BrickEffectTest, AJumperFlattensTheBoxAroundItsLandingWhileTheTurnWaits) {
    // The jumper may land on any of the four 9s, since the box around each covers the other three.
    // B#50 is no landing place, as the second case shows.
    Expect({
        {"box", {"9 9 . . . . . . B#50", "9 9", ". . . . J1"}, {". . . . . . . . 50"}},
        {"nowhere to land", {"B#50 . . . J1"}, {"50"}},
    });
}

TEST_F(BrickEffectTest, OnlyALeapASweepAndARunHoldTheTurn) {
    const std::pair<std::string, int> cases[] = {{"9 . . . J1", 1},  {"9 . . . L<1", 1}, {"9 . . . M<1", 1},
                                                 {"G9 . . . J1", 0}, {"9 . . . B-1", 0}, {"9 . . . F1", 0},
                                                 {"9 . . . H1", 0}};
    for (const auto& [row, held] : cases) {
        Lay({row, ".", "G50"});
        Touch(0, 4);
        // The wait is short, so that the counter is read while a leap, sweep or run is still
        // going.
        game().Wait(0.1);
        EXPECT_EQ(grid().animationCounters, held) << row;
    }
}

TEST_F(BrickEffectTest, GasAndAliensActOnTheirNeighboursAfterEachTurn) {
    // Gas adds 3 to the bricks beside, above and below it: a 5 that touches two gas bricks becomes
    // 11, and a diagonal one stays 5. An alien of 7 puts copies of 4, half rounded up, into free
    // cells; the cell between A8 and A1 gets the 4 of the first.
    Expect({
        {"gas", {". 5 5", "5 G9 5 . . . . . 5", "G9 5"}, {". 8 5", "11 9 8 . . . . . 5", "9 11"}},
        {"an alien halves upward", {". A7"}, {". 4", "4 7 4", ". 4"}},
        {"items block; the first alien wins a cell", {"A8 . A1 o", "9 9 9"}, {"4 . 1", "8 4 1", "9 9 9"}},
        {"never into the bottom row", {".", ".", ".", ".", ".", ".", "A2"}, {"1", "2 1"}},
    });
}

TEST_F(BrickEffectTest, GasThatCuresAnInfectionShowsTheBricksNewCount) {
    Lay({"7", ". . . . . . 9*1 G9"});
    grid().MoveDownBlocks();
    Settle();
    const QvBrick& cured = At<QvBrick>(2, 6);
    EXPECT_FALSE(cured.isInfected);
    EXPECT_EQ(cured.hitAmount, 13);
    EXPECT_EQ(cured.textAmount->text, "13");
}

TEST_F(BrickEffectTest, AGrownCopyOfAnAlienTakesHits) {
    Lay({"A8"});
    PlayTurn(0);
    game().Wait(0.1);
    Touch(2, 0);
    // The copy below the alien starts at 8 / 2 = 4, and the touch takes 1.
    EXPECT_EQ(CountAt(2, 0), 3);
}

TEST_F(BrickEffectTest, AnInfectionSpreadsToOneNeighbourATurnWithItsCount) {
    Lay({"9*4 9 9", "B#9"});
    // Two turns infect one more brick each; the third adds none, as the bomb does not catch it.
    for (const int infected : {2, 3, 3}) {
        PlayTurn(0);
        game().Wait(1);
        EXPECT_EQ(CountBricks(&QvBrick::isInfected), infected);
    }
    EXPECT_EQ(At<QvBrick>(3, 2).infectedBrickScript->hitAmount, 4);
}

TEST_F(BrickEffectTest, ABlackHoleThatLeavesTheFieldGivesItsBricksBack) {
    Lay({"9 . . . H1"});
    Touch(0, 4);
    game().Wait(0.45);
    // The hole goes while it still holds the 9, which must then take hits again: the touch brings
    // it to 8.
    Destroy(grid().ObjectAt(0, 4));
    Touch(0, 0);
    EXPECT_EQ(Counts(), Rows{"8"});
}

}  // namespace

}  // namespace sf
