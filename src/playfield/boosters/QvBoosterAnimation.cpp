#include "playfield/boosters/QvBoosterAnimation.h"

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

void QvBoosterAnimation::ChangeBooster() {
    if (!smallBooster.empty()) Restart(cycle_, Cycle());
}

Routine QvBoosterAnimation::Cycle() {
    while (true) {
        const Handle<Image> image = smallBooster[counter]->Get<Image>();
        co_await Tween(kFadeSeconds, Clock::Real, [&](float t) { image->colour = Lerp(unvisible, visible, t); });
        co_await Seconds(kHoldSeconds);
        co_await Tween(kFadeSeconds, Clock::Real, [&](float t) { image->colour = Lerp(visible, unvisible, t); });
        counter = (counter + 1) % static_cast<int>(smallBooster.size());
    }
}

}  // namespace sf
