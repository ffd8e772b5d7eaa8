#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>

#include "levels/Bounds.h"
#include "levels/Check.h"
#include "levels/Playtest.h"
#include "support/GameTest.h"

namespace sf {

void PrintTo(const LevelId& level, std::ostream* out) {
    *out << "level " << level.Name();
}

namespace {

TEST(Levels, EveryLevelAndGiftTablePassesTheChecks) {
    EXPECT_THAT(CheckLevels(), testing::IsEmpty());
}

/// The careful player's best seed for each level, written by `shatterfield-levels playtest --record`.
std::map<std::string, int> RecordedSeeds() {
    std::ifstream in(TestFile("levels/winning-seeds.txt"));
    std::map<std::string, int> seeds;
    std::string level;
    for (int seed = 0; in >> level >> seed;) seeds[level] = seed;
    return seeds;
}

class RecordedWin : public testing::TestWithParam<LevelId> {};

// A change to the rules that makes a level unwinnable shows here; re-record with the level tool when a change is
// meant to alter how the levels play.
TEST_P(RecordedWin, TheCarefulPlayerWinsWithTheRecordedSeed) {
    const LevelId level = GetParam();
    const auto seeds = RecordedSeeds();
    const auto seed = seeds.find(level.Name());
    ASSERT_NE(seed, seeds.end()) << "no seed is recorded for level " << level.Name();
    ASSERT_GT(seed->second, 0) << "level " << level.Name() << " was never won when it was recorded";
    const LevelResult result = Play({.level = level, .style = Style::Careful, .seed = seed->second});
    EXPECT_TRUE(result.won) << "level " << level.Name() << " with seed " << seed->second;
    EXPECT_EQ(result.stars, 3) << "three stars are out of reach on level " << level.Name();
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedWin, testing::ValuesIn(LevelId::All()),
                         [](const testing::TestParamInfo<LevelId>& info) { return info.param.Name(); });

// The sweeps below play the whole set as the level tool does, with fewer seeds than the figures in the levels'
// README. Each game goes the same way every time, so they fail only when a level or a rule changes. Under the
// sanitizers they would take long and reach no code that the recorded wins do not.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr int kSweepSeeds = 20;

/// A sweep that plays nobody and counts nothing: each test turns on what its bounds judge.
Sweep Nobody() {
    return {
        .carefulSeeds = 0, .hastySeeds = 0, .randomSeeds = 0, .lookerSeeds = 0, .fixedAims = false, .census = false};
}

void ExpectWithinBounds(const std::vector<LevelId>& levels, const Sweep& sweep) {
    EXPECT_THAT(BrokenBounds(Playtest(levels, sweep)), testing::IsEmpty());
}

TEST(LevelSweep, FixedAimsRarelyWinFromLevel21AndInTheEvent) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays the sweeps";
    Sweep sweep = Nobody();
    sweep.fixedAims = true;
    ExpectWithinBounds(AimingLevels(), sweep);
}

TEST(LevelSweep, TheCarefulPlayerWinsEveryLevelAndTakesItsTime) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays the sweeps";
    Sweep sweep = Nobody();
    sweep.carefulSeeds = kSweepSeeds;
    ExpectWithinBounds(LevelId::All(), sweep);
}

TEST(LevelSweep, EveryTenthLevelIsHarderThanItsWaveAndTheNextEasier) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays the sweeps";
    Sweep sweep = Nobody();
    sweep.hastySeeds = kSweepSeeds;
    sweep.randomSeeds = kSweepSeeds;
    ExpectWithinBounds(LevelId::All(), sweep);
}

TEST(LevelSweep, TheLookerWinsEnoughOfItsFirstTries) {
    if (kSanitized) GTEST_SKIP() << "the optimised build plays the sweeps";
    Sweep sweep = Nobody();
    sweep.lookerSeeds = kSweepSeeds;
    ExpectWithinBounds(LevelId::All(), sweep);
}

TEST(Levels, ShelvesAreOneDeviceAmongSeveral) {
    Sweep sweep = Nobody();
    sweep.census = true;
    ExpectWithinBounds(LevelId::All(), sweep);
}

}  // namespace
}  // namespace sf
