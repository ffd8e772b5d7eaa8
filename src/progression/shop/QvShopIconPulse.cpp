/*
 * Shows a list of sprites in turn on one icon, shrinking it to nothing, swapping the picture and
 * growing it back. The routine runs while the component is enabled; disabling stops it and
 * restores the full size.
 */
#include "progression/shop/QvShopIconPulse.h"

#include "platform/Engine.h"

namespace sf {
namespace {

// Each picture takes 3 seconds in all: 2 at rest, 0.5 shrinking and 0.5 growing.
constexpr float kSecondsPerIcon = 2;
constexpr float kResizeSeconds = 0.5f;

}  // namespace

void QvShopIconPulse::OnCreate() {
    if (!Instance) Instance = this;
    // Read before the cycle first changes the scale, since the tweens and OnDisable all work from
    // this size.
    fullScale = shopIcon->node().Scale();
}

void QvShopIconPulse::OnEnable() {
    Restart(cycle_, Cycle());
}

void QvShopIconPulse::OnDisable() {
    cycle_.Stop();
    if (shopIcon) shopIcon->node().SetScale(fullScale);
}

Routine QvShopIconPulse::Cycle() {
    for (;;) {
        co_await Seconds(kSecondsPerIcon);
        co_await Tween(kResizeSeconds, [this](float t) { shopIcon->node().SetScale(fullScale * (1 - t)); });
        // Three sprites give 0, 1, 2, 0 and so on. The list must not be empty, as a remainder by
        // zero is undefined.
        iconCounter = (iconCounter + 1) % static_cast<int>(shopIcons.size());
        shopIcon->sprite = shopIcons[iconCounter];
        co_await Tween(kResizeSeconds, [this](float t) { shopIcon->node().SetScale(fullScale * t); });
    }
}

}  // namespace sf
