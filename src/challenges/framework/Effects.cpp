#include "challenges/framework/Effects.h"

#include "platform/core/Random.h"

namespace sf::effects {

Routine ShowFor(Handle<Node> node, float seconds) {
    node->Show();
    co_await Seconds(seconds);
    node->Hide();
}

Routine ShrinkAway(Handle<Node> node, float seconds) {
    const Vec2 full = node->Scale();
    co_await Tween(seconds, [&](float t) { node->SetScale(full * (1 - t)); });
}

Vec2 Jitter(float amplitude, float secondsLeft) {
    RandomStream& random = Random::Cosmetic();
    return Vec2{random.Real(-amplitude, amplitude), random.Real(-amplitude, amplitude)} * secondsLeft;
}

}  // namespace sf::effects
