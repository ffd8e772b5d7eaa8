#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/grid/SlotGrid.h"
#include "challenges/snake/SnakeRoutes.h"

namespace sf {

class MGSnakeController;
class MGSnakeSegment;

/// The snake's body and its way over the grid.
class MGSnakeGrid : public SlotGrid {
public:
    static inline Handle<MGSnakeGrid> Instance;
    /// The answer of a search that found no cell.
    static constexpr SnakeCell kNoCell{-1, -1};

    std::vector<std::string> routes;
    SnakePath currentRoute;
    /// The cell of `currentRoute` that the head went to last.
    int currentRouteIndex = 0;
    /// Tail first, head last.
    std::vector<Handle<MGSnakeSegment>> snake;
    Template HeadBrick;
    Template BodyBrick;
    /// Seconds between two steps.
    float moveTime = 1;
    /// The ball that last touched a segment or a wall.
    Handle<Node> launchedBall;
    Handle<MGSnakeController> controller;

    int snakeLength() const { return static_cast<int>(snake.size()); }
    Handle<MGSnakeSegment> snakeHead() const { return snake.empty() ? nullptr : snake.back(); }
    Handle<MGSnakeSegment> snakeTail() const { return snake.empty() ? nullptr : snake.front(); }
    int GetSlotIndex(int x, int y) const { return x * gridWidth + y; }

    static SnakePath GetPathFromString(std::string_view rawString) { return ParseSnakePath(rawString); }
    /// The head on a random route's first cell, the body behind it on the route's last ones.
    void GenerateSnakeOnRoute(int numberOfSegments);
    MGSnakeSegment& MakeHead(int x, int y);
    MGSnakeSegment& MakeTailSegment(int x, int y, bool bodyType);
    /// Makes the tail the target.
    void SetSnakeTargets();
    /// Turns the head the way it is going.
    void InitHead();
    /// Shortens the snake, which gets faster for it.
    void TailDestroyed() { StartRoutine(ShortenSnakeCRTN()); }
    void ReduceMoveTime();
    /// One step along the route; at its end another is drawn.
    void MoveToNextSpace();
    void MoveSnakeTo(int x, int y) { StartRoutine(MoveSnakeToCRTN(x, y)); }

    // A snake that roams freely instead of following routes.

    /// The head in the middle, and each further segment in a free cell next to the last.
    void GenerateSnake(int numberOfSegments);
    void RecenterSnake();
    SnakeCell GetAvailableAdjacentSlot(int x, int y) const;
    bool IsSlotOccupied(int x, int y) const;
    bool CanMoveTo(int x, int y) const;
    /// A step to a random free neighbour; a snake that is boxed in shifts by a row.
    void MoveSnake();
    Routine ShiftSnake();
    void PlaceSnakeInCorner();

    // Tools for laying out a grid.

    /// Walks a marker over every cell.
    Routine GoThroughGrid(Handle<Node> marker);
    void DeleteAllObjectsOnScene();
    /// The same, and every ball but the launch ball.
    void DeleteAllObjectsBricks();
    static void RescaleBrick(Node& parent);
    static void ResetParentScale(Node& parent) { parent.SetScale(1); }

    void OnCreate() override;
    void OnStart() override { StartRoutine(Play()); }

private:
    bool Inside(int x, int y) const { return x >= 0 && x < gridLength && y >= 0 && y < gridWidth; }
    /// Throws when the grid has fewer cells than its measures say.
    bool IsFree(SnakeCell cell) const { return Inside(cell.x, cell.y) && !IsSlotOccupied(cell.x, cell.y); }
    Node& Slot(SnakeCell cell) const { return *gridSlots.at(GetSlotIndex(cell.x, cell.y)); }
    SnakeCell Middle() const { return {gridWidth / 2 + 1, gridLength / 2 + 1}; }
    MGSnakeSegment& MakeSegment(const Template& recipe, SnakeCell cell);
    void Put(MGSnakeSegment& segment, SnakeCell cell) const;
    void DrawRoute();
    Routine Play();
    Routine Crawl();
    Routine MoveSnakeToCRTN(int x, int y);
    Routine ShortenSnakeCRTN();

    /// Where the head was before its last step.
    int lastHeadX = 0;
    int lastHeadY = 0;
    /// A step is being carried out, so the body must keep its length.
    bool snakeMoving = false;
};

}  // namespace sf
