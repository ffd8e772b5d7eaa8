/*
 * Checks the text form of levels: single cells, whole files, the messages for faulty files, and
 * the conversion of records in the old design. Most tests hand a short text to ParseLevel and
 * compare the slots it returns with what the signs stand for. A fault has to surface as a
 * LevelError that names its place.
 */
#include "playfield/level/LevelFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playfield/level/LevelCell.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;

// Pads the cell with five empty ones, since a row of one cell would be refused for its width. The
// slot is returned by value because the parsed level ends with the statement.
Slot Loaded(const std::string& cell) {
    return ParseLevel("balls 1\nfield\n" + cell + " . . . . .", "test").gameGridRow[0].gameGridSlot[0];
}

TEST(LevelFile, GivesEachKindItsOwnCount) {
    // The third entry points to the member that must hold the 7, so one loop can check a different
    // field for each kind. In "3*7" the 7 is the infection's count and the 3 the square's own.
    const std::tuple<const char*, Kind, int Slot::*> cases[] = {
        {"7", Kind::Square, &Slot::squareHitAmount},
        {"7[LB]", Kind::Protected, &Slot::squareHitAmount},
        {"7~", Kind::SwitchSquare, &Slot::squareHitAmount},
        {"7$", Kind::BagSquare, &Slot::squareHitAmount},
        {"◣7", Kind::Triangle, &Slot::TriangleHitAmount},
        {"◢7[T]", Kind::ProtectedTriangle, &Slot::TriangleHitAmount},
        {"◥7~", Kind::SwitchTriangle, &Slot::TriangleHitAmount},
        {"B#7", Kind::BombBrick, &Slot::bombHitAmount},
        {"F7", Kind::Firework, &Slot::fireworkAmount},
        {"T7", Kind::Toxic, &Slot::toxicAmount},
        {"G7", Kind::Gas, &Slot::gasAmount},
        {"M<7", Kind::Monster, &Slot::monsterHitAmount},
        {"L>7", Kind::Bricklop, &Slot::bricklopHitAmount},
        {"H7", Kind::BlackHoleAlienInvasion, &Slot::blackHoleHitAmount},
        {"A7", Kind::AlienBrick, &Slot::alienHitAmount},
        {"J7", Kind::JumperBrick, &Slot::jumperHitAmount},
        {"3*7", Kind::Square, &Slot::infectionHitAmount},
    };
    for (const auto& [text, kind, count] : cases) {
        const Slot slot = Loaded(text);
        EXPECT_EQ(slot.brickType, kind) << text;
        EXPECT_EQ(slot.*count, 7) << text;
    }
}

TEST(LevelFile, ReadsDirectionsSidesAndCodes) {
    EXPECT_EQ(Loaded("◢g").brickType, Kind::GlassTriangle);
    // The corner sign accounts for 90 and the number after @ adds 12.5. The sum has an exact float
    // value, so it can be compared for equality.
    EXPECT_EQ(Loaded("◣4*2@12.5").triangleRotation, 102.5f);
    EXPECT_EQ(Loaded("4[RT]").protectionSides, "RT");
    EXPECT_EQ(Loaded("-").laserType, QvLevel::laserTypes::Horizontal);
    EXPECT_EQ(Loaded("B+3").bombType, QvLevel::bombTypes::Both);
    EXPECT_TRUE(Loaded("M>3").monsterLooksRight);
    EXPECT_FALSE(Loaded("L<3").bricklopLooksRight);
    EXPECT_EQ(Loaded("gift").brickType, Kind::Gift);
    EXPECT_EQ(Loaded("in:a2").PortalCode, "a2");
    EXPECT_TRUE(Loaded("out:a").isExitPortal);
}

TEST(LevelFile, FeedsTheLowestRowFirstAndStretchesLongBricks) {
    const QvLevel level = ParseLevel(R"(
        balls 12  # a dozen
        start-row 2
        max-points 300
        feed
        2 . . . . . . . .
        1 . . . . . . . .
        field
        5 = 6 = = . . . .)",
                                     "test");

    EXPECT_EQ(std::tuple(level.startBallsAmount, level.startSpawnRow, level.maxPoints), std::tuple(12, 2, 300));
    // The feed is stored from its bottom line up, so the row with the 1 has index 0.
    EXPECT_EQ(level.additionalRows.at(0).gameGridSlot[0].squareHitAmount, 1);
    const std::vector<Slot>& row = level.gameGridRow.at(0).gameGridSlot;
    // One "=" makes a brick two cells wide, two make it three, and only the matching flag is set.
    // The cells it covers, such as row[4], hold no brick of their own.
    EXPECT_TRUE(row[0].isX2Brick && !row[0].isX3Brick);
    EXPECT_TRUE(row[2].isX3Brick && !row[2].isX2Brick);
    EXPECT_EQ(row[4].brickType, Kind::None);
    EXPECT_EQ(row[8].order, "9");
}

TEST(LevelFile, NamesThePlaceOfAFault) {
    // The match is by substring, so an entry may give just part of the message. A short row is
    // reported at its first missing column, three cells giving column 4, and a long one at the
    // first cell too many. 99999999999 does not fit a 32-bit int and must be reported, not wrapped
    // round.
    const std::pair<const char*, const char*> cases[] = {
        {"balls 5\nfield\n. . . . . .\n. . B9 . . .", "bad.txt:4: field row 2, column 3: \"B9\" is no kind of cell"},
        {"balls 5\nfield\n1 1 1 1 1 1\nfeed\n1 1 1 1 1 1 1", "feed row 1, column 7: the row has 7 cells, not 6"},
        {"balls 5\nfield\n1 1 1", "row 1, column 4: the row has 3 cells, not 6"},
        {"balls 5\nstart-row 5\nfield\n1 . . . . .\n1 . . . . .", "row 2, column 1: with start-row 5 this is below"},
        {"balls 5\nfield\n. 0 . . . .", "column 2: \"0\" needs a count"},
        {"balls 5\nfield\n99999999999 . . . . .", "needs a count"},
        {"balls 5\nfield\n◤5$ . . . . .", "cannot end in \"$\""},
        {"balls 5\nfield\n◤5[R] . . . . .", "needs sides"},
        {"balls 5\nfield\n5 = = = . . . . .", "column 4: \"=\" can only follow"},
        {"balls 5\nfield\n= . . . . . . . .", "column 1: \"=\" can only follow"},
        {"balls 5\nfeed\n5 = . . . . . . .", "long bricks belong"},
        {"balls many", "bad.txt:1: \"balls\" needs one number"},
        {"speed 3", "\"speed\" is no setting"},
        {"field\n1 . . . . .", "\"balls\" is missing"},
        {"balls 5", "no rows"},
    };
    for (const auto& [text, message] : cases) {
        const auto parse = [&text = text] { ParseLevel(text, "bad.txt"); };
        EXPECT_THAT(parse, testing::ThrowsMessage<LevelError>(testing::HasSubstr(message)));
    }
}

TEST(LevelRecord, TheOldDesignSpreadsTheKindsOwnCount) {
    QvLevel level;
    level.newLevelDesign = false;
    Slot gas = ParseLevelCell("G1");
    // Only the gas count is raised to 8, so an 8 in jumperHitAmount must have been put there by
    // Normalise.
    gas.gasAmount = 8;
    level.gameGridRow = {{{gas}}};
    level.Normalise();

    const Slot& slot = level.gameGridRow[0].gameGridSlot[0];
    EXPECT_EQ(std::tuple(slot.HitAmount(), slot.gasAmount, slot.jumperHitAmount), std::tuple(8, 8, 8));
}

}  // namespace
}  // namespace sf
