/*
 * Swings the node's scale between two sizes derived from the scale it has when enabled, and puts
 * that scale back when disabled.
 */
#include "ui/effects/QvUIItemAnim.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace sf {
namespace {

constexpr float kSmallest = 0.9f;
constexpr float kLargest = 1.2f;

}  // namespace

void QvUIItemAnim::OnEnable() {
    SetSizes();
    // The sizes must be set first, as the routine reads them. A start scale of 1 swings between
    // 0.9 and 1.2.
    Restart(waveCr, Waver());
}

void QvUIItemAnim::OnDisable() {
    waveCr.Stop();
    node().SetScale(startSize);
}

void QvUIItemAnim::StopWaver() {
    // Disabling restores `startSize`, so the present scale is stored there first; otherwise the
    // node would jump back to its old size.
    SetSizes();
    SetEnabled(false);
}

void QvUIItemAnim::SetSizes() {
    itemObject = node();
    startSize = itemObject->Scale();
    smallSize = startSize * kSmallest;
    largeSize = startSize * kLargest;
}

Routine QvUIItemAnim::Waver() {
    // Each half takes at least a frame, or a speed of 0 would never wait.
    const float seconds = std::max(speed, Time::kFixedStep);
    while (true) {
        co_await Tween(seconds, Clock::Real, [&](float t) { itemObject->SetScale(Lerp(smallSize, largeSize, t)); });
        co_await Tween(seconds, Clock::Real, [&](float t) { itemObject->SetScale(Lerp(largeSize, smallSize, t)); });
    }
}

}  // namespace sf
