/*
 * Empties the container before it lays a randomly picked level, so levels do not pile up.
 */
#include "challenges/framework/MGLevelOpt.h"

#include "platform/core/Random.h"

namespace sf {

void LayRandomLevel(const std::vector<Template>& levels, Node& container) {
    container.DestroyChildren();
    Instantiate(Random::Game().Pick(levels), container);
}

}  // namespace sf
