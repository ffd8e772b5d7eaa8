/*
 * Sets the scale of `scaleObject` straight from the progress of a one-second tween.
 */
#include "ui/effects/PropGetterAnim.h"

#include "platform/scene/Node.h"

namespace sf {

Routine PropGetterAnim::GrowIn() {
    constexpr float kSeconds = 1;
    co_await Tween(kSeconds, Clock::Real, [&](float t) { scaleObject->SetScale(t); });
}

}  // namespace sf
