#include "bricks/Breakable.h"

#include <algorithm>

#include "platform/Engine.h"
#include "playfield/QvMainScript.h"

namespace sf {

namespace {

constexpr float kGlowSeconds = 0.2f;
constexpr float kStrongEffectSeconds = 0.5f;
constexpr float kPulseOutSeconds = 0.5f;
constexpr float kPulseBackSeconds = 0.2f;
constexpr int kRaisedOrder = 12;

}  // namespace

// Counted at once: a row that has just entered must keep the field from seeming clear.
void Breakable::OnCreate() {
    GridObject::OnCreate();
    if (CountsAsLive()) ++QvMainScript::Instance->bricksAmount;
}

void Breakable::OnStart() {
    ShowUpright();
}

// Runs once, so that a brick made in mid-frame is never drawn without its number.
void Breakable::OnAnimate() {
    ShowUpright();
    Component::OnAnimate();
}

// A row that was held off the field comes back with its effects cut short.
void Breakable::OnEnable() {
    ActiveGlow()->Hide();
    body->SetPosition({});
    textAmount->node().SetScale(1);
    if (!isDone) return;
    body->Hide();
    After(0, [this] { Destroy(node()); });
}

void Breakable::ShowNumber() {
    textAmount->SetNumber(std::max(hitAmount, 0));
}

void Breakable::ShowUpright() {
    if (textAmount->text.empty()) ShowNumber();
    textAmount->node().SetWorldRotation(0);
}

void Breakable::SetRaised(bool raised) {
    node().sortingOrder = raised ? std::optional(kRaisedOrder) : std::nullopt;
}

void Breakable::ReportDestroyed() {
    QvMainScript::Instance->DecreaseBrickAmount();
}

void Breakable::Flash() {
    if (!glowOn) glowOn = StartRoutine(SetGlow());
}

Routine Breakable::SetGlow() {
    ActiveGlow()->Show();
    co_await Seconds(kGlowSeconds);
    ActiveGlow()->Hide();
}

void Breakable::Shake(float reach, float seconds) {
    if (!shakeSlightCrt) shakeSlightCrt = StartRoutine(ShakeBrick(reach, reach, seconds));
}

Routine Breakable::ShakeBrick(float maxX, float maxY, float seconds) {
    co_await Tween(seconds, [&](float t) {
        if (t < 1 && Time::Delta() == 0) return;
        const Vec2 jolt{Random::Cosmetic().Real(-maxX, maxX), Random::Cosmetic().Real(-maxY, maxY)};
        body->SetPosition(jolt * (seconds * (1 - t)));
    });
}

void Breakable::ShowStrongHit() {
    if (!strongParticle) strongParticle = StartRoutine(StrongBallEffect());
}

Routine Breakable::StrongBallEffect() {
    strongBallParticle->Play();
    co_await Seconds(kStrongEffectSeconds);
}

void Breakable::PulseNumber(float factor) {
    Restart(pulse_, TextIncreaseFx(factor));
}

Routine Breakable::TextIncreaseFx(float factor) {
    Node& number = textAmount->node();
    co_await Tween(kPulseOutSeconds, [&](float t) { number.SetScale(Lerp(1.0f, factor, t)); });
    // It starts back at the same pace, and snaps the rest of the way.
    constexpr float kWayBack = kPulseBackSeconds / kPulseOutSeconds;
    co_await Tween(kPulseBackSeconds, [&](float t) { number.SetScale(Lerp(factor, 1.0f, t * kWayBack)); });
    number.SetScale(1);
}

Routine Breakable::Shrink(Handle<Node> part, float seconds, Clock clock) {
    const Vec2 scale = part->Scale();
    co_await Tween(seconds, clock, [&](float t) { part->SetScale(scale * (1 - t)); });
}

}  // namespace sf
