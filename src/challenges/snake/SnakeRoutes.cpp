/*
 * Parses snake routes and rejects a list that the snake could not crawl in an endless random
 * order. Length and bounds are checked for the whole list first, because the walk check relies on
 * paths that are at least as long as the snake.
 */
#include "challenges/snake/SnakeRoutes.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "platform/core/Data.h"

namespace sf {
namespace {

SnakePath ReadRoute(const Data& route, int rows, int columns, int segments) {
    const SnakePath path = ParseSnakePath(route.Text());
    if (path.empty()) route.Reject("must be cells written as \"row,column\" with blanks between");
    if (std::ssize(path) < segments) route.Reject("is shorter than the snake");
    for (const auto [x, y] : path) {
        if (x < 0 || x >= rows || y < 0 || y >= columns) route.Reject(fmt::format("leaves the grid at {},{}", x, y));
    }
    return path;
}

// Walks `route` from the end of the route `before` it.
void CheckWalk(const Data& route, SnakePath before, int segments) {
    for (const SnakeCell cell : ParseSnakePath(route.Text())) {
        const SnakeCell head = before.back();
        // Row and column distances must add up to 1: 0,1 to 0,2 passes, while the diagonal 0,1 to
        // 1,2 gives 2 and a repeated cell 0.
        if (std::abs(cell.x - head.x) + std::abs(cell.y - head.y) != 1) {
            route.Reject(fmt::format("jumps from {},{} to {},{}", head.x, head.y, cell.x, cell.y));
        }
        // The tail leaves its cell as the head moves, so a snake of 4 is tested against the last 3
        // cells.
        if (std::find(before.end() - (segments - 1), before.end(), cell) != before.end()) {
            route.Reject(fmt::format("runs into the snake at {},{}", cell.x, cell.y));
        }
        before.push_back(cell);
    }
}

}  // namespace

SnakePath ParseSnakePath(std::string_view text) {
    SnakePath path;
    std::istringstream in{std::string(text)};
    while (!(in >> std::ws).eof()) {
        SnakeCell cell;
        char comma = 0;
        if (!(in >> cell.x >> comma >> cell.y) || comma != ',') return {};
        path.push_back(cell);
    }
    return path;
}

std::vector<std::string> ReadSnakeRoutes(const Data& routes, int rows, int columns, int segments) {
    if (routes.Size() == 0) routes.Reject("must hold a route");
    std::vector<SnakePath> paths;
    for (const Data& route : routes.Items()) paths.push_back(ReadRoute(route, rows, columns, segments));
    for (const Data& route : routes.Items()) {
        // A route is also walked after itself, which covers repeats.
        for (const SnakePath& before : paths) CheckWalk(route, before, segments);
    }
    return routes.Texts();
}

}  // namespace sf
