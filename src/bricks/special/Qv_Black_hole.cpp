#include "bricks/special/Qv_Black_hole.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kGrabSeconds = 0.3f;
constexpr float kGrabbedScale = 1.4f;
constexpr float kSecondsBetweenPulls = 0.15f;
constexpr float kPullSeconds = 0.3f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kCloseSeconds = 1;

}  // namespace

Qv_Black_hole::Qv_Black_hole() : SpecialBrick({.dies = HitRules::Dies::AtOne, .shake = 0.25f, .popsOnHit = true}) {}

void Qv_Black_hole::OnStart() {
    SpecialBrick::OnStart();
    Log("black hole count {}", hitAmount);
}

void Qv_Black_hole::Die() {
    amountText->node().Hide();
    iceBallFx->Hide();
    ReportDestroyed();
    holeCrt = StartRoutine(DestroyTransformFx());
}

// A brick left in mid-pull could never be hit again.
void Qv_Black_hole::LetGo() {
    for (const Handle<QvBrick> brick : shootBricks) {
        if (!brick || brick->isDone) continue;
        brick->boosterReserved = false;
        brick->SetSolid(true);
        brick->SetRaised(false);
        brick->blackHoleParticle->Stop();
        brick->glow->Hide();
        brick->node().SetPosition({});
        brick->node().SetScale(1);
        brick->body->SetRotation(0);
    }
}

void Qv_Black_hole::FindBricks() {
    shootBricks = PickTargets();
    Reserve(shootBricks, true);
    Log("we have 0 but we need {}", shootBricks.size());
}

Routine Qv_Black_hole::DestroyTransformFx() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    FindBricks();
    blackHole->Play("activated");
    collider->SetEnabled(false);
    SetRaised(true);
    if (!shootBricks.empty()) {
        PlayEffectSound();
        co_await BlackHoleEffect();
        WipeOut(shootBricks, {});
    }
    co_await Shrink(body, kCloseSeconds);
    Finish();
}

Routine Qv_Black_hole::BlackHoleEffect() {
    RoutineHandle grab;
    for (const Handle<QvBrick> brick : shootBricks) grab = StartRoutine(GrabBricks(brick));
    co_await grab;
    for (const Handle<QvBrick> brick : shootBricks) {
        if (brick) StartRoutine(MoveBricks(brick));
        co_await Seconds(kSecondsBetweenPulls);
    }
    co_await Seconds(kSettleSeconds);
}

Routine Qv_Black_hole::GrabBricks(Handle<QvBrick> brick) {
    brick->SetSolid(false);
    brick->SetRaised(true);
    co_await Tween(kGrabSeconds, [&](float t) {
        if (brick && !brick->isDone) brick->node().SetScale(Lerp(1.0f, kGrabbedScale, t));
    });
    if (!brick) co_return;
    brick->glow->Show();
    brick->blackHoleParticle->Play();
}

Routine Qv_Black_hole::MoveBricks(Handle<QvBrick> brick) {
    const Vec2 start = brick->node().WorldPosition();
    const Vec2 scale = brick->node().Scale();
    co_await Tween(kPullSeconds, [&](float t) {
        if (!brick) return;
        brick->node().SetWorldPosition(Lerp(start, node().WorldPosition(), t));
        brick->node().SetScale(scale * (1 - t));
        brick->body->SetRotation(-180 * EaseOut(t));
    });
    if (brick) brick->ObjectDestroy();
}

}  // namespace sf
