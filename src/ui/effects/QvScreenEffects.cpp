/*
 * Plays one effect from start to end as a routine: show, sound, grow, hold, shrink and hide.
 */
#include "ui/effects/QvScreenEffects.h"

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr float kHoldSeconds = 1;

}  // namespace

// `effect` is taken by value because the routine outlives the call that starts it.
Routine QvScreenEffects::ScaleShow(EffectObject effect, float amount) {
    const Handle<Node> shown = effect.effectGameObject;
    const Vec2 fullScale = shown->Scale();
    shown->Show();
    effect.text->text = fmt::format("{}", amount);
    audioSource->PlayOneShot(effect.audioFx);

    co_await Tween(kScaleSeconds, [&](float t) { shown->SetScale(fullScale * t); });
    co_await Seconds(kHoldSeconds);
    co_await Tween(kScaleSeconds, [&](float t) { shown->SetScale(fullScale * (1 - t)); });
    shown->Hide();
    // The second tween ends at scale 0, and the next call would read that as the full scale.
    shown->SetScale(fullScale);
}

}  // namespace sf
