#include <map>

#include "bricks/BrickTest.h"
#include "bricks/QvHitCatcher.h"

namespace sf {

namespace {

/// A brick on one edge of the field must never reach round to the other edge, on any width that a level may use.
class FieldEdgeTest : public BrickTest, public testing::WithParamInterface<int> {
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

    static int Infected() { return std::ranges::count_if(grid().Objects<QvBrick>(), &QvBrick::isInfected); }

    const int width = GetParam();
    const int last = width - 1;
};

INSTANTIATE_TEST_SUITE_P(Widths, FieldEdgeTest, testing::Range(6, 12));

TEST_P(FieldEdgeTest, BlastsCopiesGasAndInfectionStayOnTheirSide) {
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
        EXPECT_EQ(Infected(), std::ranges::count_if(test.before, [](const std::string& row) {
                      return row.find('*') != std::string::npos;
                  }));
        EXPECT_EQ(shooter().bricksAmount, LiveBricks());
    }
}

}  // namespace

}  // namespace sf
