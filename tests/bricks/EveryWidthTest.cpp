#include <cmath>
#include <map>
#include <numbers>

#include "bricks/BrickTest.h"
#include "bricks/QvHitCatcher.h"

namespace sf {

namespace {

/// The effects on every width that a level may use.
class EveryWidthTest : public BrickTest, public testing::WithParamInterface<int> {
protected:
    struct Case {
        const char* what;
        Rows before;
        Rows after;
        /// The brick to kill; none to let a turn end instead.
        std::optional<Cell> killed;
    };

    /// A row of the field with the given cells filled.
    std::string Line(const std::map<int, std::string>& cells) const {
        std::string line;
        for (int column = 0; column < width; ++column) {
            line += (column > 0 ? " " : "") + (cells.contains(column) ? cells.at(column) : std::string("."));
        }
        return line;
    }

    /// The same as `Counts` shows it.
    std::string Shown(const std::map<int, std::string>& cells) const {
        std::string line = Line(cells);
        line.erase(line.find_last_not_of(". ") + 1);
        return line;
    }

    /// A row of the field full of nines.
    std::string Full() const {
        std::map<int, std::string> cells;
        for (int column = 0; column < width; ++column) cells[column] = "9";
        return Line(cells);
    }

    /// The aim of a shot straight at a cell.
    static float AimAt(Cell cell) {
        const Vec2 way = cell.Slot()->WorldPosition() - shooter().mainBall->WorldPosition();
        return std::atan2(-way.x, way.y) * 180 / std::numbers::pi_v<float>;
    }

    /// What is left flying of an effect whose brick has gone.
    static bool IsDebris(Handle<Node> node) { return !node->InCanvas() && node->Get<ParticleEffect>(); }

    static int Count(bool QvBrick::*flag) { return std::ranges::count_if(grid().Objects<QvBrick>(), flag); }

    const int width = GetParam();
    const int last = width - 1;
    /// Where a shot straight up goes on a field of nine.
    const int middle = width / 2;
};

INSTANTIATE_TEST_SUITE_P(Widths, EveryWidthTest, testing::Range(6, 12));

// A brick on one edge of the field must never reach round to the other edge.
TEST_P(EveryWidthTest, BlastsCopiesGasAndInfectionStayOnTheirSide) {
    const Case cases[] = {
        {"a box bomb on the right",
         {Line({{0, "7"}, {last, "7"}}), Line({{0, "7"}, {last, "B#1"}}), Line({{0, "7"}, {last, "7"}}), "7"},
         {"7", "7", "7", "7"},
         Cell{1, last}},
        {"a box bomb on the left",
         {Line({{0, "7"}, {last, "7"}}), Line({{0, "B#1"}, {last, "7"}}), Line({{0, "7"}, {last, "7"}}),
          Line({{last, "7"}})},
         {Shown({{last, "7"}}), Shown({{last, "7"}}), Shown({{last, "7"}}), Shown({{last, "7"}})},
         Cell{1, 0}},
        // The rows drop before the gas and the aliens act, and the infection spreads from its new row.
        {"gas on the right",
         {Line({{last, "5"}}), Line({{last - 1, "5"}, {last, "G9"}}), Line({{0, "7"}, {last, "5"}})},
         {Shown({{last, "8"}}), Shown({{last - 1, "8"}, {last, "9"}}), Shown({{0, "7"}, {last, "8"}})}},
        {"gas on the left",
         {Line({{0, "5"}, {last, "7"}}), Line({{0, "G9"}, {1, "5"}}), "5"},
         {Shown({{0, "8"}, {last, "7"}}), "9 8", "8"}},
        {"an alien on the right",
         {"7", Line({{last, "A2"}})},
         {Shown({{0, "7"}, {last, "1"}}), Shown({{last - 1, "1"}, {last, "2"}}), Shown({{last, "1"}})}},
        {"an alien on the left", {". . 7", "A2"}, {"1 . 7", "2 1", "1"}},
        {"an infection on the right", {".", Line({{last, "9*5"}}), "9"}, {Shown({{last, "9"}}), "9"}},
        {"an infection on the left", {Line({{last, "9"}}), "9*5"}, {Shown({{last, "9"}}), "9"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartLevel(LevelText(test.before, 1, {}, width));
        if (test.killed) {
            At<QvHitCatcher>(test.killed->row, test.killed->column).SetToOneAndHit();
        } else {
            grid().MoveDownBlocks();
        }
        ASSERT_EQ(Settle(), FieldState::Ready);
        game().Wait(1.5);
        EXPECT_EQ(Counts(), test.after);
        EXPECT_EQ(Count(&QvBrick::isInfected), std::ranges::count_if(test.before, [](const std::string& row) {
                      return row.find('*') != std::string::npos;
                  }));
        EXPECT_EQ(shooter().bricksAmount, LiveBricks());
    }
}

TEST_P(EveryWidthTest, ALateKillOfTheLastBrickLeadsOnExactlyOnce) {
    for (const bool event : {false, true}) {
        for (const std::string kind : {"F1", "H1"}) {
            // So low that the ball is back, and the turn over, before the effect has done its work.
            Rows high(width - 2, ".");
            high.front() = "3";
            high.back() = Line({{middle, kind}});
            // The last bricks reach the bottom row before the effect takes them.
            Rows low(width - 1, ".");
            low[width - 3] = Line({{middle, kind}});
            low.back() = Line({{0, "3"}, {last, "3"}});
            const struct {
                Rows field;
                Cell at;
            } cases[] = {{high, {width - 2, middle}}, {low, {width - 3, middle}}};
            for (const auto& [field, at] : cases) {
                SCOPED_TRACE(fmt::format("{} in row {}{}", kind, at.row, event ? " in the event" : ""));
                StartLevel(LevelText(field, 1, {"6", "7", "."}, width), 1, event);
                Shoot(AimAt(at));
                EXPECT_EQ(Settle(), FieldState::Ready);
                game().Wait(3);
                // An event level has no recall: a field emptied at or after the turn's end waits for one more volley.
                if (event) {
                    EXPECT_EQ(Counts(), Rows{});
                    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
                }
                EXPECT_EQ(Counts(), Rows{"7"});
                EXPECT_EQ(grid().addCounter, 2);

                StartLevel(LevelText(field, 1, {}, width), 1, event);
                Shoot(AimAt(at));
                EXPECT_EQ(Settle(), event ? FieldState::Ready : FieldState::Won);
                if (event) {
                    EXPECT_EQ(PlayTurn(0), FieldState::Won);
                }
                game().Click("win.replay");
                FinishTurn();
            }
        }
    }
}

TEST_P(EveryWidthTest, ARestartInMidEffectLeavesNothingRunning) {
    const Rows next{Full(), Full()};
    for (const std::string kind : {"B+1", "J1", "L>1", "M>1", "F1", "H1", "T1", "A9", "9*9"}) {
        for (const double seconds : {0.0, 0.35, 0.9}) {
            SCOPED_TRACE(fmt::format("{} after {} s", kind, seconds));
            std::map<int, std::string> row{{middle, kind}};
            for (int column = middle + 2; column < width; ++column) row[column] = "9";
            StartLevel(LevelText({Full(), Line(row)}, 1, {}, width));
            Shoot(AimAt({1, middle}));
            ASSERT_TRUE(game().WaitUntil([&] { return CountAt(1, middle) == 0 || CountAt(0, 0) == 0; }));
            game().Wait(seconds);

            BeginLevel(LevelText(next, 1, {}, width));
            game().Step();
            EXPECT_EQ(std::ranges::count_if(Scenes::Root().Children(), IsDebris), 0) << "debris over the new field";
            ASSERT_EQ(FinishTurn(), FieldState::Ready);
            game().Wait(1);
            EXPECT_EQ(Counts(), next);
            EXPECT_EQ(shooter().bricksAmount, 2 * width);
            EXPECT_EQ(grid().animationCounters, 0);
            EXPECT_EQ(Count(&QvBrick::boosterReserved) + Count(&QvBrick::infected), 0);
        }
    }
}

}  // namespace

}  // namespace sf
