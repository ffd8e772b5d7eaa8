#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sf {

class Data;

/// A cell of the snake's grid: `x` is the row and `y` the place in it.
struct SnakeCell {
    int x = 0;
    int y = 0;

    bool operator==(const SnakeCell&) const = default;
};

using SnakePath = std::vector<SnakeCell>;

struct MGSnakePathHelper {
    SnakePath path;
};

/// Reads cells written as "0,1 0,2 1,2"; empty when the text is anything else.
SnakePath ParseSnakePath(std::string_view text);

/// The routes of a list, checked: a snake of this length can follow any after any other, in one piece, inside the
/// grid and without running into itself.
std::vector<std::string> ReadSnakeRoutes(const Data& routes, int rows, int columns, int segments);

}  // namespace sf
