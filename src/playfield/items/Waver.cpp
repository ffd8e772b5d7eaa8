/*
 * Spins a node endlessly while its scale swings between two values.
 */
#include "playfield/items/Waver.h"

#include <utility>

namespace sf {

namespace {

constexpr float kHalfTurnSeconds = 1;

}  // namespace

Routine WaverBetween(Handle<Node> part, float fromScale, float toScale, Clock clock) {
    // Half turns start at 0 and 180 by turns, so the second ends at 360, which meets 0 without a
    // jump.
    for (float angle = 0;; angle = 180 - angle, std::swap(fromScale, toScale)) {
        co_await Tween(kHalfTurnSeconds, clock, [&](float t) {
            part->SetScale(Lerp(fromScale, toScale, t));
            part->SetRotation(angle + 180 * t);
        });
    }
}

}  // namespace sf
