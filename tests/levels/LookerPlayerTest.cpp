/*
 * Plays one turn with the looker's aim on small fields written as text, and checks from the field
 * or the shooter afterwards that the obvious shot was taken.
 */
#include "playfield/FieldTest.h"

namespace sf {
namespace {

class LookerPlayer : public FieldTest {
protected:
    static int RowTotal(int row) {
        int total = 0;
        for (int column = 0; column < grid().gridLength; ++column) total += CountAt(row, column);
        return total;
    }
};

// Each field offers one shot that a person would see at once; the others break nothing that matters.
TEST_F(LookerPlayer, TakesTheGapTheRowInDangerAndTheExtraBall) {
    const struct {
        const char* sight;
        const char* level;
        // Runs after the turn, when the top row has moved down one: a total below 9 × 3 = 27 in
        // row 1 means that a ball got behind the shelves.
        bool (*done)(FieldState after);
    } cases[] = {
        {"the only way behind the shelves",
         "balls 3\nfield\n3 3 3 3 3 3 3 3 3\n. . . . . . . . .\n5[B] . 5[B] 5[B] 5[B] 5[B] 5[B] 5[B] 5[B]",
         [](FieldState) { return RowTotal(1) < 27; }},
        {"the brick above the red row",
         "balls 3\nfield\n3 3 3 3 3 3 3 3 3\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . "
         ".\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . 2",
         [](FieldState after) { return after == FieldState::Ready; }},
        {"the extra ball", "balls 3\nfield\n3 3 3 3 3 3 3 3 3\n. . . . . . . . .\n. . . . . . . . .\n. . o . . . . . .",
         [](FieldState) { return shooter().ballsAmount == 4; }},
    };
    for (const auto& [sight, level, done] : cases) {
        StartLevel(level);
        // The fixture hides the player of the same name, so `sf::` is needed to reach the player.
        EXPECT_TRUE(done(PlayTurn(sf::LookerPlayer(1)()))) << sight;
    }
}

}  // namespace
}  // namespace sf
