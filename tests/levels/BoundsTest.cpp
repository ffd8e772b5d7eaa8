#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/Bounds.h"

namespace sf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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
    for (int level = 0; level < 10; ++level) fair[level] = FixedGames({level, level + 10, level + 20});
    EXPECT_THAT(BrokenBounds(Event(fair)), IsEmpty());

    std::vector<Record> oneAim = fair;
    oneAim[1] = FixedGames({0});
    EXPECT_THAT(BrokenBounds(Event(oneAim)), ElementsAre(HasSubstr("the fixed aim -85° wins 20% of them")));

    std::vector<Record> many(10, FixedGames({}));
    for (int level = 0; level < 10; ++level)
        many[level] = FixedGames({level, level + 10, level + 20, (level + 5) % 10 + 20, (level + 3) % 10,
                                  (level + 7) % 10 + 10, 30 + level % 5, 30 + (level + 2) % 5});
    EXPECT_THAT(BrokenBounds(Event(many)), Contains(HasSubstr("fixed aims win 23% of their games")));
}

TEST(LevelBounds, TheCarefulPlayerWinsNineteenGamesInTwentyWithThreeStarsInReach) {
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
    const auto wave = [&](int tenthHasty, int eleventhRandom) {
        std::vector<LevelReport> reports;
        for (int number = 1; number <= 9; ++number) reports.push_back(winning(number, 16, 4));
        reports.push_back(winning(10, tenthHasty, 0));
        reports.push_back(winning(11, 12, eleventhRandom));
        return BrokenBounds(reports);
    };
    EXPECT_THAT(wave(12, 1), IsEmpty());
    EXPECT_THAT(
        wave(20, 9),
        ElementsAre(HasSubstr("level 10: the hasty and random players win it as often as the levels before it")));
    EXPECT_THAT(wave(12, 0),
                ElementsAre(HasSubstr("level 11: the hasty and random players win it no more often than level 10")));
}

}  // namespace
}  // namespace sf
