/*
 * Lays the snake along a random route and moves it cell by cell. Play builds it and starts Crawl,
 * which steps the head along currentRoute while each segment behind takes the cell of the one
 * ahead. A destroyed tail is dropped from the list, the next one becomes the target and the steps
 * get quicker; an empty list ends the game through the controller. Steps wait while a segment is
 * being destroyed.
 */
#include "challenges/snake/MGSnakeGrid.h"

#include <ranges>
#include <utility>

#include "challenges/framework/MinigameController.h"
#include "challenges/shooter/AimingScript.h"
#include "challenges/snake/MGSnakeController.h"
#include "challenges/snake/MGSnakeSegment.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kSecondsBeforeStart = 1;

auto NothingShrinks() {
    return Until([] { return !*MGSnakeSegment::destroyingSegment; });
}

}  // namespace

void MGSnakeGrid::OnCreate() {
    // The first grid stays the Instance; a later one removes its own node.
    if (Instance) return Destroy(node());
    Instance = this;
}

Routine MGSnakeGrid::Play() {
    MGSnakeSegment::_segmentDestroyed.Add(*this, &MGSnakeGrid::TailDestroyed);
    mainScript->BlockShooting();
    mainScript->DisableShot();
    moveTime = MinigameController::Instance->snake_BaseMoveTime;
    // The cells must be listed before the snake is made, because Slot throws on an index outside
    // the list.
    CollectSlots();
    GenerateSnakeOnRoute(MinigameController::Instance->snake_noOfSegments);

    co_await Seconds(kSecondsBeforeStart);
    SetSnakeTargets();
    Log("Segments: {}", snakeLength());
    StartRoutine(Crawl());
    controller->StartTimer();
    mainScript->UnblockShooting();
    mainScript->EnableShoot();
}

void MGSnakeGrid::DrawRoute() {
    currentRoute = GetPathFromString(Random::Game().Pick(routes));
    currentRouteIndex = 0;
}

void MGSnakeGrid::GenerateSnakeOnRoute(int numberOfSegments) {
    DrawRoute();
    snake.clear();
    // Leaves the last numberOfSegments - 1 cells for the body: with 40 cells and 10 segments it
    // drops 31 and keeps 9, the tail first. The route must be at least as long as the body.
    for (const auto [x, y] : currentRoute | std::views::drop(std::ssize(currentRoute) - numberOfSegments + 1)) {
        snake.push_back(MakeTailSegment(x, y, true));
    }
    snake.push_back(MakeHead(currentRoute.front().x, currentRoute.front().y));
    // Comes after the head is added, so that a snake of one segment has its head as the target.
    SetSnakeTargets();
    InitHead();
}

MGSnakeSegment& MGSnakeGrid::MakeSegment(const Template& recipe, SnakeCell cell) {
    auto& segment = Instantiate<MGSnakeSegment>(recipe, Slot(cell));
    segment.SetCoords(cell.x, cell.y);
    return segment;
}

MGSnakeSegment& MGSnakeGrid::MakeHead(int x, int y) {
    return MakeSegment(HeadBrick, {x, y});
}

MGSnakeSegment& MGSnakeGrid::MakeTailSegment(int x, int y, bool bodyType) {
    MGSnakeSegment& segment = MakeSegment(BodyBrick, {x, y});
    segment.stripe1 = bodyType;
    return segment;
}

void MGSnakeGrid::Put(MGSnakeSegment& segment, SnakeCell cell) const {
    // Keep::Local carries the segment's offset over to the new cell, which is what moves it on
    // screen.
    segment.node().SetParent(Slot(cell), Keep::Local);
    segment.SetCoords(cell.x, cell.y);
}

void MGSnakeGrid::SetSnakeTargets() {
    const Handle<MGSnakeSegment> tail = snakeTail();
    if (!tail) return;
    tail->canShoot = true;
    tail->SetColor();
}

void MGSnakeGrid::InitHead() {
    const SnakeCell head = snakeHead()->Cell();
    // A head without a body has no neck, so its previous cell stands in for it.
    const SnakeCell neck = snakeLength() > 1 ? snake[snakeLength() - 2]->Cell() : SnakeCell{lastHeadX, lastHeadY};
    // For neighbouring cells, a step to a higher y gives 0 turns and to a lower y 2; a step to a
    // higher x gives -1 and to a lower x 1.
    const int quarterTurns = head.x != neck.x ? neck.x - head.x : 1 - (head.y - neck.y);
    snakeHead()->node().SetRotation(90.0f * quarterTurns);
}

Routine MGSnakeGrid::Crawl() {
    while (!snake.empty()) {
        co_await NothingShrinks();
        MoveToNextSpace();
        co_await Seconds(moveTime);
    }
}

void MGSnakeGrid::MoveToNextSpace() {
    // After the last cell DrawRoute sets the index to 0, so this same step goes to the new route's
    // first cell.
    if (++currentRouteIndex == std::ssize(currentRoute)) DrawRoute();
    MoveSnakeTo(currentRoute[currentRouteIndex].x, currentRoute[currentRouteIndex].y);
}

Routine MGSnakeGrid::MoveSnakeToCRTN(int x, int y) {
    co_await NothingShrinks();
    if (snake.empty()) co_return;
    snakeMoving = true;
    // Saved before the head moves, since InitHead needs it once the head is alone.
    lastHeadX = snakeHead()->x;
    lastHeadY = snakeHead()->y;
    SnakeCell next{x, y};
    for (const Handle<MGSnakeSegment> segment : snake | std::views::reverse) {
        // Each segment gets the cell its predecessor left: a head going from (0,2) to (0,3) passes
        // (0,2) to the next segment, which passes on its own.
        Put(*segment, std::exchange(next, segment->Cell()));
    }
    InitHead();
    snakeMoving = false;
}

Routine MGSnakeGrid::ShortenSnakeCRTN() {
    co_await While([this] { return snakeMoving; });
    // The destroyed segment is taken to be the front one, the tail that SetSnakeTargets made
    // shootable.
    snake.erase(snake.begin());
    if (snake.empty()) {
        Log("Snake is empty");
        co_return controller->GameOver();
    }
    SetSnakeTargets();
    ReduceMoveTime();
}

void MGSnakeGrid::ReduceMoveTime() {
    // The cut compounds, as it applies to the time already shortened.
    moveTime *= 1 - MinigameController::Instance->snake_speedUpFactor / 100;
}

}  // namespace sf
