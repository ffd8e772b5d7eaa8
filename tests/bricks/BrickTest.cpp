/*
 * Builds level text, puts single bricks on a running field, strikes them with real balls and reads
 * back what is left. Place and Touch each advance the game by one step, so their direct result can
 * be read right after the call. Settle is for deaths and effects that outlast the turn, and Counts
 * then gives the field in the notation that the tests compare.
 */
#include "bricks/BrickTest.h"

#include "platform/audio/AudioDevice.h"
#include "playfield/items/QvFireIceBall.h"
#include "playfield/level/LevelCell.h"

namespace sf {

std::string BrickTest::LevelText(const Rows& rows, int balls, const Rows& feed, int width) {
    std::string text = fmt::format("balls {}\n", balls);
    for (const auto& [heading, lines] : {std::pair("feed\n", feed), {"field\n", rows}}) {
        if (!lines.empty()) text += heading;
        for (const std::string& line : lines) {
            text += line;
            // Cells are counted as spaces plus one, so they must stand exactly one space apart: "9
            // B#9" counts as two and gains seven dots at width nine.
            for (auto cells = std::ranges::count(line, ' ') + 1; cells < width; ++cells) text += " .";
            text += '\n';
        }
    }
    return text;
}

Node& BrickTest::Place(std::string_view cell, int row, int column) {
    QvLevel level{.gameGridRow = {{{ParseLevelCell(cell)}}}};
    level.Normalise();
    grid().GenerateBrick(*grid().CellAt(row, column), level.gameGridRow[0].gameGridSlot[0], row, column);
    grid().SetUpObjects();
    game().Step();
    return *grid().ObjectAt(row, column);
}

void BrickTest::Touch(int row, int column, BallMode mode, Vec2 from) {
    Touch(
        row, column,
        [mode](QvFireIceBall& ball) {
            if (mode == BallMode::Strong) ball.TurnToPowerBall(QvFireIceBall::kStrong);
            if (mode == BallMode::Fire) ball.TurnToFireBall();
            if (mode == BallMode::Ice) ball.TurnToIceBall();
        },
        from);
}

void BrickTest::Touch(int row, int column, const std::function<void(QvFireIceBall&)>& dress, Vec2 from) {
    constexpr float kJustOutside = 1.1f;
    // With the default {0, -1} the ball starts 1.1 units below the cell's centre, and the negated
    // direction sends it up.
    const Vec2 start = grid().CellAt(row, column)->WorldPosition() + from * kJustOutside;
    Node& ball = Instantiate(shooter().ballSample, Scenes::Root(), start);
    dress(*ball.Get<QvFireIceBall>());
    ball.Get<Body>()->velocity = -from * shooter().speed;
    game().Step();
    Destroy(ball);
}

FieldState BrickTest::Settle() {
    for (;;) {
        if (const FieldState state = FinishTurn(); state != FieldState::Ready) return state;
        if (std::ranges::none_of(grid().Objects<Breakable>(), &Breakable::isDone)) return FieldState::Ready;
        // The turn is finished again after this wait, because the last death may have changed the
        // state.
        if (!game().WaitUntil([] { return std::ranges::none_of(grid().Objects<Breakable>(), &Breakable::isDone); })) {
            throw DriveError("a destroyed brick stays on the field");
        }
    }
}

BrickTest::Rows BrickTest::Counts() {
    Rows rows;
    for (int row = 0; row < grid().Rows(); ++row) {
        std::string line;
        for (int column = 0; column < grid().gridLength; ++column) {
            const int count = CountAt(row, column);
            line += count > 0 ? fmt::format("{} ", count) : ". ";
        }
        // On a line without bricks npos + 1 wraps to 0, which clears it. Empty rows are dropped
        // above the first brick but kept between bricks.
        line.erase(line.find_last_not_of(". ") + 1);
        if (!line.empty() || !rows.empty()) rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

int BrickTest::TimesHeard(AudioClip clip) {
    return AudioDevice::Get().PlayCount(clip);
}

}  // namespace sf
