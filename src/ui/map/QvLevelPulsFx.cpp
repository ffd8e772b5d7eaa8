/*
 * Runs an endless pulse as routines: the inner ring swells alone for half of animationDuration,
 * then shrinks for a full one while the outer ring swells and shrinks beside it. OnStart has to
 * come first, because it measures the scales that ResetRings and both routines work between. Until
 * the first BeginAnim, firstRun keeps OnEnable and OnDisable away from those scales.
 */
#include "ui/map/QvLevelPulsFx.h"

#include <cmath>

#include "platform/Engine.h"

namespace sf {
namespace {

/// The shares of its growth and of its shrinking in which the inner ring brightens and fades.
constexpr float kBrighteningShare = 0.6f;
constexpr float kFadingShare = 0.7f;

}  // namespace

void QvLevelPulsFx::OnStart() {
    glow1StartScale = glow1->Scale();
    glow1EndScale = glow1StartScale * glow1Expand;
    glow2StartScale = glow1EndScale;
    glow2EndScale = glow1EndScale * glow2Expand;
    BeginAnim();
}

void QvLevelPulsFx::OnEnable() {
    if (!firstRun && !animRunning) BeginAnim();
}

void QvLevelPulsFx::OnDisable() {
    StopAllRoutines();
    if (!firstRun) ResetRings();
    // The endless loop has just been stopped, so the flag must drop or the next OnEnable would not
    // start it again.
    animRunning = false;
}

void QvLevelPulsFx::BeginAnim() {
    ResetRings();
    Restart(glow1PulseCr, PulseInnerRing());
    Log("pulse started");
    animRunning = true;
    firstRun = false;
}

void QvLevelPulsFx::ResetRings() {
    glow1->SetScale(glow1StartScale);
    glow2->SetScale(glow2StartScale);
}

Routine QvLevelPulsFx::PulseInnerRing() {
    while (true) {
        glow2->Hide();
        co_await Tween(animationDuration / 2, [this](float t) {
            glow1->SetScale(Lerp(glow1StartScale, glow1EndScale, t));
            glow1Image->colour = Lerp(fadeOutColor, fadeInColor, Clamp01(t / kBrighteningShare));
        });
        StartRoutine(PulseOuterRing());
        co_await Tween(animationDuration, [this](float t) {
            glow1->SetScale(Lerp(glow1EndScale, glow1StartScale, t));
            glow1Image->colour = Lerp(fadeInColor, fadeOutColor, Clamp01(t / kFadingShare));
        });
    }
}

Routine QvLevelPulsFx::PulseOuterRing() {
    glow2->Show();
    co_await Tween(animationDuration, [this](float t) {
        // Rises to 1 at half time and falls back, so one tween does both: t of 0.25 gives 0.5, 0.5
        // gives 1 and 0.75 gives 0.5.
        const float swell = 1 - std::abs(2 * t - 1);
        glow2->SetScale(Lerp(glow2StartScale, glow2EndScale, swell));
        glow2Image->colour = Lerp(fadeOutColor, fadeInColor, swell);
    });
}

}  // namespace sf
