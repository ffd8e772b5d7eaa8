/*
 * Sorts whatever touches a brick by tag first and by name second, so a ball with an unlisted name
 * counts as plain.
 */
#include "bricks/BallMode.h"

#include "platform/scene/Node.h"

namespace sf {

bool IsBall(const Node& node) {
    return node.tag == kBallTag;
}

BallMode BallModeOf(const Node& node) {
    if (!IsBall(node)) return BallMode::NoBall;
    if (node.name == kStrongBallName) return BallMode::Strong;
    if (node.name == kFireBallName) return BallMode::Fire;
    if (node.name == kIceBallName) return BallMode::Ice;
    return BallMode::Plain;
}

}  // namespace sf
