#pragma once

#include "drive/field/FieldPlay.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "support/GameTest.h"

namespace sf {

/// Plays levels written in the test, in the form of assets/Levels/README.md, in the real game.
class FieldTest : public GameTest {
protected:
    /// Starts a run, unless one is under way, with the hints seen; ends at the map with no window open.
    void OpenMenu();
    /// Starts a level in place of whatever is being played. The pre-level windows are still to come.
    void BeginLevel(std::string text, int number = 1, bool event = false);
    /// The same, and runs until the first shot can be taken.
    void StartLevel(std::string text, int number = 1, bool event = false);

    /// Fires a volley, in degrees counter-clockwise from straight up.
    void Shoot(float aim) { sf::Shoot(game(), aim); }
    /// Runs until the next shot can be taken or the level has ended, closing windows on the way.
    FieldState FinishTurn() { return AwaitTurn(game()); }
    FieldState PlayTurn(float aim);
    /// After a win, runs until its window is up.
    void CloseWindowsBeforeTheWinWindow();

    static QvGrid& grid() { return *QvGrid::Instance; }
    static QvMainScript& shooter() { return *QvMainScript::Instance; }
    /// The count of the live brick in a cell; 0 when there is none.
    static int CountAt(int row, int column);
    static int LiveBricks();
    /// One launch ball rests at its height and all the others are in the pool.
    static testing::AssertionResult BallsAreHome(int balls);
};

}  // namespace sf
