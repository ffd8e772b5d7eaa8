/*
 * Fills shootBricks with random targets from the whole field and raises a flag that AwaitSearch
 * waits for and lowers.
 */
#include "bricks/special/RandomTargetBrick.h"

#include <algorithm>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"

namespace sf {

namespace {

constexpr std::size_t kMostTargets = 3;

}  // namespace

void RandomTargetBrick::FindBricks() {
    PickTargets([](const QvBrick&) { return true; });
    Reserve(shootBricks, true);
    Log("we have 0 but we need {}", shootBricks.size());
}

void RandomTargetBrick::PickTargets(bool (*eligible)(const QvBrick&)) {
    shootBricks = cells::AloneIn<QvBrick>(cells::All());
    std::erase_if(shootBricks, [&](Handle<QvBrick> brick) { return !eligible(*brick); });
    Random::Game().Shuffle(shootBricks);
    // Cutting a shuffled list gives distinct random targets: of five eligible bricks three stay,
    // of two both, and none leaves the list empty.
    shootBricks.resize(std::min(shootBricks.size(), kMostTargets));
    bricksAreFound = true;
}

Routine RandomTargetBrick::AwaitSearch() {
    // Waits at least one frame, even if the search is already over.
    do {
        co_await NextFrame();
    } while (!bricksAreFound);
    bricksAreFound = false;
}

}  // namespace sf
