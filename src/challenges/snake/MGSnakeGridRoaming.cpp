/*
 * Builds and moves a snake that follows no route, and offers tools to walk, empty and rescale the
 * grid. Growing, recentring and moving all ask GetAvailableAdjacentSlot for the next cell and
 * treat kNoCell as boxed in. A cell counts as taken when its node has children, so placing a
 * segment is what reserves its cell. CollectSlots must have run first.
 */
#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "challenges/shooter/AimingScript.h"
#include "challenges/snake/MGSnakeGrid.h"
#include "challenges/snake/MGSnakeSegment.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr int kNeighbourDraws = 10;
constexpr int kSegmentsInCorner = 10;
constexpr float kSecondsPerMarkedCell = 0.1f;
constexpr float kBrickHeightScale = 1.1125f;

}  // namespace

// A cell outside the grid is reported as not occupied, so IsFree checks the bounds itself.
bool MGSnakeGrid::IsSlotOccupied(int x, int y) const {
    return Inside(x, y) && Slot({x, y}).ChildCount() > 0;
}

bool MGSnakeGrid::CanMoveTo(int x, int y) const {
    // Slot throws when gridSlots is shorter than the measures promise; such a cell counts as
    // blocked.
    try {
        return IsFree({x, y});
    } catch (const std::out_of_range& error) {
        Log("PROB: {}", error.what());
        return false;
    }
}

SnakeCell MGSnakeGrid::GetAvailableAdjacentSlot(int x, int y) const {
    if (gridSlots.empty()) {
        Log("gridSlots = null");
        return kNoCell;
    }
    const std::array<SnakeCell, 4> neighbours{{{x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}}};
    const char* failure = "FAIL: Error accessing gridSlot;";
    try {
        // The draws may repeat a neighbour and miss a free one, so the fixed-order search below
        // settles whether there is none.
        for (int draw = 0; draw < kNeighbourDraws; ++draw) {
            if (const SnakeCell cell = Random::Game().Pick(neighbours); IsFree(cell)) return cell;
        }
        // Changed between the two searches so that the log tells which one threw; finding no free
        // cell is not logged.
        failure = "FAIL: Could not find available adjacent place";
        for (const SnakeCell cell : neighbours) {
            if (IsFree(cell)) return cell;
        }
    } catch (const std::out_of_range& error) {
        Log("{}\n{}", failure, error.what());
    }
    return kNoCell;
}

void MGSnakeGrid::GenerateSnake(int numberOfSegments) {
    snake = {MakeHead(Middle().x, Middle().y)};
    while (snakeLength() < numberOfSegments) {
        const SnakeCell cell = GetAvailableAdjacentSlot(snakeTail()->x, snakeTail()->y);
        // A tail that is boxed in leaves the snake shorter than asked for.
        if (cell == kNoCell) return;
        // Inserted at the front because the list runs from tail to head; the stripe alternates,
        // starting with true behind the head.
        snake.insert(snake.begin(), MakeTailSegment(cell.x, cell.y, snakeLength() % 2 == 1));
    }
}

void MGSnakeGrid::RecenterSnake() {
    // Takes the whole body out of its cells first, or its old places would count as occupied in
    // the search.
    for (const Handle<MGSnakeSegment> segment : snake) segment->node().SetParent(node(), Keep::Local);
    SnakeCell cell = Middle();
    for (const Handle<MGSnakeSegment> segment : snake | std::views::reverse) {
        Put(*segment, cell);
        // A body that has coiled itself in piles up on its last cell, and unwinds as it crawls.
        if (const SnakeCell next = GetAvailableAdjacentSlot(cell.x, cell.y); next != kNoCell) cell = next;
    }
}

// Needs a snake with at least its head.
void MGSnakeGrid::MoveSnake() {
    const SnakeCell cell = GetAvailableAdjacentSlot(snakeHead()->x, snakeHead()->y);
    if (cell != kNoCell) return MoveSnakeTo(cell.x, cell.y);
    StartRoutine(ShiftSnake());
}

Routine MGSnakeGrid::ShiftSnake() {
    co_await While([] { return *MGSnakeSegment::destroyingSegment; });
    // The last segment may have gone during the wait.
    if (snake.empty()) co_return;
    const int shift = snakeHead()->x <= 0 ? 1 : -1;
    for (const Handle<MGSnakeSegment> segment : snake) {
        // Segments at the edge stay there: with a shift of -1, row 5 goes to row 4 and row 0
        // remains row 0.
        Put(*segment, {std::clamp(segment->x + shift, 0, gridLength - 1), segment->y});
    }
}

void MGSnakeGrid::PlaceSnakeInCorner() {
    // Starts from the tail, in row 0: of 14 segments on 8 rows, the 8 nearest the tail are placed
    // and the others, head included, stay where they are.
    for (int i = 0; i < std::min({snakeLength(), kSegmentsInCorner, gridLength}); ++i) Put(*snake[i], {i, 0});
}

Routine MGSnakeGrid::GoThroughGrid(Handle<Node> marker) {
    for (int index = 0; index < std::ssize(gridSlots); ++index) {
        marker->SetWorldPosition(gridSlots[index]->WorldPosition());
        // Reverses GetSlotIndex: with gridWidth 7, index 15 is cell 2,1.
        Log("Cell {},{}", index / gridWidth, index % gridWidth);
        co_await Seconds(kSecondsPerMarkedCell);
    }
}

void MGSnakeGrid::DeleteAllObjectsOnScene() {
    for (const Handle<Node> slot : gridSlots) slot->DestroyChildren();
    // The segments went with the cells' children, so their handles must not stay in the list.
    snake.clear();
}

void MGSnakeGrid::DeleteAllObjectsBricks() {
    DeleteAllObjectsOnScene();
    for (const Handle<Node> ball : mainScript->ballSpawnHolder->Children()) {
        if (ball != mainScript->mainBall) Destroy(ball);
    }
    // The launch ball must exist when this is called.
    mainScript->mainBall->SetParent(*mainScript->ballSpawnHolder, Keep::World);
}

void MGSnakeGrid::RescaleBrick(Node& parent) {
    // Sets the height instead of multiplying it, so repeated calls do not add up; ResetParentScale
    // returns both axes to 1.
    parent.SetScale({parent.Scale().x, kBrickHeightScale});
}

}  // namespace sf
