#pragma once

#include <functional>

#include "bricks/BallMode.h"
#include "bricks/QvBrick.h"
#include "platform/audio/AudioClip.h"
#include "playfield/FieldTest.h"

namespace sf {

class QvFireIceBall;

/// Small fields, drawn as in a level file. A shot straight up runs along column 4.
class BrickTest : public FieldTest {
protected:
    using Rows = std::vector<std::string>;

    /// Short rows are filled up with empty cells.
    static std::string LevelText(const Rows& rows, int balls = 1, const Rows& feed = {}, int width = 9);
    void Lay(const Rows& rows, int balls = 1) { StartLevel(LevelText(rows, balls)); }
    /// Puts an object into an empty cell of the running level.
    Node& Place(std::string_view cell, int row, int column);

    /// Throws one real ball at a cell from the given direction and takes it away again.
    void Touch(int row, int column, BallMode mode = BallMode::Plain, Vec2 from = {0, -1});
    /// The same with a ball that has been put into a mode of its own.
    void Touch(int row, int column, const std::function<void(QvFireIceBall&)>& dress, Vec2 from = {0, -1});
    /// Runs until no brick is dying any more and a shot can be taken, or the level has ended.
    FieldState Settle();

    template <class T>
    static T& At(int row, int column) {
        return *grid().ObjectAt(row, column)->Get<T>();
    }
    /// The counts of the live bricks, from the first row that has one to the last.
    static Rows Counts();
    static int TimesHeard(AudioClip clip);
};

}  // namespace sf
