/*
 * Shows its pictures one at a time in an endless loop of fading in, holding and fading out.
 * Enabling it rebuilds the image list from the nodes and restarts the loop at the current counter.
 */
#include "playfield/boosters/QvBoosterAnimation.h"

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

void QvBoosterAnimation::OnEnable() {
    smallBoosterImage.clear();
    for (const Handle<Node> picture : smallBooster) smallBoosterImage.push_back(picture->Get<Image>());
    ChangeBooster();
}

void QvBoosterAnimation::ChangeBooster() {
    // An empty list must not start the loop, which indexes the list and takes a remainder by its
    // size.
    if (!smallBoosterImage.empty()) Restart(cycle_, Cycle());
}

Routine QvBoosterAnimation::Cycle() {
    while (true) {
        const Handle<Image> image = smallBoosterImage[counter];
        co_await Tween(kFadeSeconds, Clock::Real, [&](float t) { image->colour = Lerp(unvisible, visible, t); });
        co_await Seconds(kHoldSeconds);
        co_await Tween(kFadeSeconds, Clock::Real, [&](float t) { image->colour = Lerp(visible, unvisible, t); });
        // With three pictures the counter runs 0, 1, 2, 0.
        counter = (counter + 1) % static_cast<int>(smallBoosterImage.size());
    }
}

}  // namespace sf
