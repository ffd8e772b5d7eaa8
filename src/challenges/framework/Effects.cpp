/*
 * Routines that change a node over time. Both shakes read the node's present value as its rest
 * value when they are called, so start them while the node is at rest.
 */
#include "challenges/framework/Effects.h"

#include "platform/core/Random.h"

namespace sf::effects {
namespace {

Routine Shake(Handle<Node> node, void (Node::*set)(Vec2), Vec2 rest, float amplitude, float seconds) {
    RandomStream& random = Random::Cosmetic();
    co_await Tween(seconds, [&](float t) {
        // While game time stands still the node keeps its last value instead of trembling.
        if (Time::Delta() == 0) return;
        const Vec2 jitter{random.Real(-amplitude, amplitude), random.Real(-amplitude, amplitude)};
        (*node.*set)(rest + jitter * (seconds * (1 - t)));
    });
}

}  // namespace

Routine ShowFor(Handle<Node> node, float seconds) {
    node->Show();
    co_await Seconds(seconds);
    node->Hide();
}

Routine ShrinkAway(Handle<Node> node, float seconds) {
    const Vec2 full = node->Scale();
    co_await Tween(seconds, [&](float t) { node->SetScale(full * (1 - t)); });
}

Routine ShakePosition(Handle<Node> node, float amplitude, float seconds) {
    return Shake(node, &Node::SetPosition, node->Position(), amplitude, seconds);
}

Routine ShakeScale(Handle<Node> node, float amplitude, float seconds) {
    return Shake(node, &Node::SetScale, node->Scale(), amplitude, seconds);
}

}  // namespace sf::effects
