/*
 * Plays levels built at random through the real shooter until each is won or lost, and checks
 * between turns that the counters agree with what stands on the grid. RandomRows makes the field
 * and the feed, LevelText turns them into a level, and PlayToTheEnd shoots while the state stays
 * Ready. Field text, angles and power balls come from one stream seeded by the test parameter, so
 * the sequence of draws follows the seed.
 */
#include "bricks/BrickTest.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "bricks/special/Qv_Jumper_brick.h"
#include "bricks/special/RandomTargetBrick.h"

namespace sf {

namespace {

// Each seed is a test of its own, so that they can run side by side.
constexpr int kSeeds = 50;
constexpr int kFieldsPerSeed = 6;

/// Every kind of cell, with a place for its count.
constexpr const char* kCells[] = {"{}",  "{}",   "{}",  "◤{}",  "◢{}",   "g",    "◥g",   "{}[LB]", "◣{}[B]",
                                  "{}~", "◥{}~", "{}$", "{}*3", "◣{}*2", "B|{}", "B-{}", "B+{}",   "B#{}",
                                  "F{}", "T{}",  "G{}", "M<{}", "M>{}",  "L<{}", "L>{}", "H{}",    "A{}",
                                  "J{}", "|",    "-",   "+",    "o",     "?",    "fire", "ice"};

class RandomFieldTest : public BrickTest, public testing::WithParamInterface<int> {
protected:
    std::string RandomCell() {
        // The digit below is drawn even for entries without braces, such as "fire", where fmt
        // ignores the spare argument.
        if (random.Int(0, 5) < 2) return ".";
        return fmt::format(fmt::runtime(random.Pick(kCells)), random.Int(1, 9));
    }

    Rows RandomRows(int count, int width, bool withPortalsAndLongBricks) {
        std::vector<std::string> cells(count * width);
        std::ranges::generate(cells, [&] { return RandomCell(); });
        if (withPortalsAndLongBricks) {
            // The portals go into the first two rows, so a caller that asks for them must ask for
            // at least two rows.
            cells[random.Int(0, width)] = "in:a";
            cells[width + random.Int(0, width)] = "out:a";
            // The long brick fills the end of the last row as "12 =". With three rows or more it
            // cannot overwrite a portal.
            if (width == 9) cells.back() = "=", cells[cells.size() - 2] = "12";
        }
        Rows rows(count);
        for (int i = 0; i < count * width; ++i) rows[i / width] += (i % width > 0 ? " " : "") + cells[i];
        return rows;
    }

    // A failed ASSERT leaves this method alone, not the test, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    void ExpectBooksBalance() {
        ASSERT_EQ(shooter().bricksAmount, LiveBricks());
        ASSERT_EQ(grid().animationCounters, 0);
        ASSERT_TRUE(BallsAreHome(shooter().ballsAmount));
        for (const Cell cell : cells::All()) {
            ASSERT_LE(cell.Slot()->ChildCount(), 1);
            ASSERT_THAT(cell.Slot()->name, testing::Not(testing::HasSubstr("_reserved")));
            if (const Handle<QvBrick> brick = cell.First<QvBrick>()) {
                ASSERT_TRUE(!brick->boosterReserved && brick->collider->Running());
                ASSERT_TRUE(!brick->isInfected || brick->infectedBrickScript->OwnCell().Index() == cell.Index());
            }
            // Whatever finds its targets from where it stands must know its cell; the rest look only when they die.
            const Handle<GridObject> placed = cell.First<GridObject>();
            if (placed && !placed->node().Get<RandomTargetBrick>() && !placed->node().Get<Qv_Jumper_brick>()) {
                ASSERT_EQ(placed->OwnCell().Index(), cell.Index()) << placed->node().name;
            }
        }
    }

    void PlayToTheEnd() {
        constexpr double kLongestTurn = 35;
        for (FieldState state = FieldState::Ready; state == FieldState::Ready;) {
            const int power = random.Int(0, 16);
            // A draw outside kStrong to kTriple leaves this turn without a power ball.
            if (power >= QvMainScript::kStrong && power <= QvMainScript::kTriple) shooter().PowerBall(power);
            const double begun = Time::Elapsed(Clock::Real);
            state = PlayTurn(random.Real(-80, 80));
            ASSERT_LT(Time::Elapsed(Clock::Real) - begun, kLongestTurn) << "the turn needed a recall";
            // An impatient player shoots into effects that are still running.
            if (state != FieldState::Ready || random.Int(0, 3) == 0) continue;
            game().Step();
            // Settling can itself win or lose the level, so the state is taken again before the
            // books are checked.
            state = Settle();
            if (state == FieldState::Ready) {
                ASSERT_NO_FATAL_FAILURE(ExpectBooksBalance());
            }
        }
    }

    RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

// The end of Range is exclusive, so the seeds run from 1 to 50.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFieldTest, testing::Range(1, kSeeds + 1));

TEST_P(RandomFieldTest, EveryTurnEndsAndTheBooksBalance) {
    options.seed = GetParam();
    for (int i = 0; i < kFieldsPerSeed; ++i) {
        const int width = i % 2 == 0 ? 9 : random.Int(6, 12);
        const Rows field = RandomRows(random.Int(3, width - 2), width, true);
        // The feed can have fewer than two rows, even none, so it must go without portals.
        const Rows feed = RandomRows(random.Int(0, 4), width, false);
        const std::string level = LevelText(field, random.Int(3, 25), feed, width);
        SCOPED_TRACE(level);
        StartLevel(level, 1, i % 3 == 0);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    }
}

}  // namespace

}  // namespace sf
