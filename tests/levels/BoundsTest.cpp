/*
 * Feeds hand-built level reports to `BrokenBounds` and compares the fault messages it returns, so
 * no game is played here. `Games` and `FixedGames` make the records, and the bounds tests put
 * these, or a census, into `LevelReport`s whose other fields keep their defaults. Most expected
 * lists are exact, so they also show that a player without games breaks no bound. The last test
 * parses a small field and checks how `TakeCensus` counts it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/Bounds.h"
#include "playfield/level/LevelFile.h"

namespace sf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Only the won games get three stars, and they stand before the lost ones.
Record Games(int won, int lost, int turns = 10) {
    Record record;
    record.games.insert(record.games.end(), won, {.won = true, .stars = 3, .turns = turns});
    record.games.insert(record.games.end(), lost, {.turns = turns});
    return record;
}

// Fixed-angle games in the order of `FixedAims`, won at the aims given by their index.
Record FixedGames(std::initializer_list<int> winning) {
    Record record = Games(0, static_cast<int>(FixedAims().size()));
    for (const int index : winning) record.games[index].won = true;
    return record;
}

std::vector<LevelReport> Event(const std::vector<Record>& fixed) {
    std::vector<LevelReport> reports;
    for (int number = 1; number <= std::ssize(fixed); ++number)
        reports.push_back({.level = {true, number}, .fixed = fixed[number - 1]});
    return reports;
}

TEST(LevelBounds, FixedAimsMayWinOneGameInFiveAndOneAimOneLevelInTen) {
    std::vector<Record> fair(10, FixedGames({}));
    // Level 0 wins at aims 0, 10 and 20, level 1 at 1, 11 and 21, and so on, so no aim wins two
    // levels. Giving aim 0 to level 1 as well makes the 20% below.
    for (int level = 0; level < 10; ++level) fair[level] = FixedGames({level, level + 10, level + 20});
    EXPECT_THAT(BrokenBounds(Event(fair)), IsEmpty());

    std::vector<Record> oneAim = fair;
    oneAim[1] = FixedGames({0});
    EXPECT_THAT(BrokenBounds(Event(oneAim)), ElementsAre(HasSubstr("the fixed aim -85° wins 20% of them")));

    std::vector<Record> many(10, FixedGames({}));
    // The eight indices of a level all differ, and 8 wins in 35 games round to 23%. Single aims
    // now win too many levels as well, hence `Contains` and not an exact list.
    for (int level = 0; level < 10; ++level)
        many[level] = FixedGames({level, level + 10, level + 20, (level + 5) % 10 + 20, (level + 3) % 10,
                                  (level + 7) % 10 + 10, 30 + level % 5, 30 + (level + 2) % 5});
    EXPECT_THAT(BrokenBounds(Event(many)), Contains(HasSubstr("fixed aims win 23% of their games")));
}

TEST(LevelBounds, TheCarefulPlayerWinsNineteenGamesInTwentyWithThreeStarsInReach) {
    // 19 wins in 20 pass and 18 do not. Games of two turns pass on level 1 but not on level 2 or
    // the first event level. A null `fault` means that no message may come back.
    const struct {
        Record careful;
        LevelId level;
        const char* fault;
    } cases[] = {
        {Games(19, 1), {false, 5}, nullptr},
        {Games(18, 2), {false, 5}, "the careful player wins 90% of its games"},
        {Games(20, 0, 2), {false, 1}, nullptr},
        {Games(20, 0, 2), {false, 2}, "a careful game lasts 2 turns"},
        {Games(20, 0, 2), {true, 1}, "a careful game lasts 2 turns"},
    };
    for (const auto& [careful, level, fault] : cases) {
        const auto faults = BrokenBounds({{.level = level, .careful = careful}});
        if (fault) {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault))) << level.Name();
        } else {
            EXPECT_THAT(faults, IsEmpty()) << level.Name();
        }
    }
    Record noThreeStars = Games(20, 0);
    for (LevelResult& game : noThreeStars.games) game.stars = 2;
    EXPECT_THAT(BrokenBounds({{.level = {false, 7}, .careful = noThreeStars}}),
                ElementsAre(HasSubstr("no careful win has three stars")));
}

TEST(LevelBounds, ATenthLevelIsHarderThanTheNineBeforeItAndTheNextEasier) {
    // Twenty games of each of the two players that do not weigh every aim.
    const auto winning = [](int number, int hasty, int random) {
        return LevelReport{
            .level = {false, number}, .hasty = Games(hasty, 20 - hasty), .random = Games(random, 20 - random)};
    };
    // Both players' wins count together: levels 1 to 9 have 16 + 4 in 40 games, level 10 has 12 +
    // 0 and is harder, and level 11 with 12 + 1 is easier again.
    const auto wave = [&](int tenthHasty, int eleventhRandom) {
        std::vector<LevelReport> reports;
        for (int number = 1; number <= 9; ++number) reports.push_back(winning(number, 16, 4));
        reports.push_back(winning(10, tenthHasty, 0));
        reports.push_back(winning(11, 12, eleventhRandom));
        return BrokenBounds(reports);
    };
    EXPECT_THAT(wave(12, 1), IsEmpty());
    // 20 + 0 wins only equal the 16 + 4 before them, and a tie is a fault. Level 11 has 12 + 9 =
    // 21, one more than level 10, and stays out of the list.
    EXPECT_THAT(
        wave(20, 9),
        ElementsAre(HasSubstr("level 10: the hasty and random players win it as often as the levels before it")));
    EXPECT_THAT(wave(12, 0),
                ElementsAre(HasSubstr("level 11: the hasty and random players win it no more often than level 10")));
}

TEST(LevelBounds, TheLookerWinsEnoughOfItsFirstTriesInEveryRunAndOnEveryLevel) {
    // Ten first tries on each level.
    const auto looking = [](LevelId level, int won) {
        return LevelReport{.level = level, .looker = Games(won, 10 - won)};
    };
    // Wins are pooled over a run of levels, then judged level by level, and the run's fault comes
    // first. On levels 21 and 40, 6 + 6 wins in 20 pass, while 8 + 3 give 55% and fail. The floor
    // for a single level depends on its number: 30% is too little on level 20 but not on level 40.
    const struct {
        std::vector<LevelReport> reports;
        std::vector<const char*> faults;
    } cases[] = {
        {{looking({false, 21}, 6), looking({false, 40}, 6), looking({false, 20}, 4)}, {}},
        {{looking({false, 21}, 8), looking({false, 40}, 3)}, {"levels 21–40: the looker wins 55%"}},
        {{looking({false, 80}, 8), looking({false, 41}, 1)},
         {"levels 41–80: the looker wins 45%", "level 41: the looker wins 10%"}},
        {{looking({false, 81}, 3), looking({false, 130}, 4)}, {"levels 81–130: the looker wins 35%"}},
        {{looking({true, 10}, 1)}, {"levels E1–E10: the looker wins 10%", "level E10: the looker wins 10%"}},
        {{looking({false, 20}, 3), looking({false, 19}, 2)}, {"level 20: the looker wins 30%"}},
    };
    for (const auto& [reports, faults] : cases) {
        std::vector<testing::Matcher<const std::string&>> expected;
        for (const char* fault : faults) expected.push_back(HasSubstr(fault));
        EXPECT_THAT(BrokenBounds(reports), ElementsAreArray(expected)) << reports.front().level.Name();
    }
}

TEST(LevelBounds, ShelvesAreOneDeviceAmongSeveral) {
    // 4 shelved bricks of 9 are more than a third; 3 of 9 are exactly a third and do not count.
    const Census shelves{.bricks = 9, .shelved = 4, .devices = {"bombs", "lasers", "triangles"}};
    const Census open{.bricks = 9, .shelved = 3, .devices = {"lasers", "portals"}};
    const auto run = [](int first, const Census& census) {
        std::vector<LevelReport> reports;
        for (int number = first; number < first + 10; ++number)
            reports.push_back({.level = {false, number}, .census = census});
        return reports;
    };
    EXPECT_THAT(BrokenBounds(run(21, open)), ElementsAre(HasSubstr("levels 21–30 lean on 2 devices: lasers, portals")));

    std::vector<LevelReport> mixed = run(21, open);
    // One level is enough to add bombs and triangles to the run's lasers and portals.
    mixed[3].census = shelves;
    EXPECT_THAT(BrokenBounds(mixed), IsEmpty());

    std::vector<LevelReport> shelved = run(21, shelves);
    std::ranges::copy(run(31, open), std::back_inserter(shelved));
    EXPECT_THAT(BrokenBounds(shelved), ElementsAre(HasSubstr("levels 31–40 lean on 2 devices")));
    // Ten shelved levels of twenty were allowed; level 31 makes eleven. Its shelves add no device
    // to its run, which still has two.
    shelved[10].census = Census{.bricks = 9, .shelved = 4, .devices = {"lasers"}};
    EXPECT_THAT(BrokenBounds(shelved), ElementsAre(HasSubstr("levels 21–130: 11 of 20 have more than a third"),
                                                   HasSubstr("levels 31–40 lean on 2 devices")));
    // A run is judged only once all of it is counted.
    shelved.pop_back();
    // Without level 40 its run has nine levels and goes unjudged, but the shelved share is still
    // taken over the 19 levels present.
    EXPECT_THAT(BrokenBounds(shelved), ElementsAre(HasSubstr("levels 21–130: 11 of 19 have more than a third")));
}

TEST(LevelCensus, CountsShelvesAndTheDevicesThatALevelLeansOn) {
    // By rows the field has 6 + 7 + 8 + 2 + 5 = 28 bricks. The 8 shelved ones match the `[B]`
    // marks, three in the first row and five in the last.
    const Census census =
        TakeCensus(ParseLevel("balls 9\n"
                              "field\n"
                              "4[B] 4[B] ◤4[B] ◥4[L] 4 = 4 . .\n"
                              "4 4 4 4 4 . 4 4 o\n"
                              "4 4 4 4 4 4 4 . 4\n"
                              "| | in:a out:a o ? ? 4[L] 4[L]\n"
                              "4[B] . 4[B] . 4[B] . 4[B] . 4[B]",
                              "census"));
    EXPECT_EQ(census.bricks, 28);
    EXPECT_EQ(census.shelved, 8);
    // Two lasers, a portal pair and two angle changers are too few to lean on; the shelf's gaps are no narrow ways.
    EXPECT_THAT(census.devices, ElementsAre("narrow ways in", "side barriers"));
}

}  // namespace
}  // namespace sf
