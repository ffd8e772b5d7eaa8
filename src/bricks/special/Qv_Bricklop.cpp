#include "bricks/special/Qv_Bricklop.h"

#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kWindUpSeconds = 0.8f;
constexpr float kBeamSeconds = 0.8f;

}  // namespace

Qv_Bricklop::Qv_Bricklop()
    : RowRunner({.shake = 0.25f, .popsOnHit = true, .popsOnPlainBall = true, .resistsHalving = true}) {}

void Qv_Bricklop::ObjectDestroy() {
    collider->SetEnabled(false);
    textAmount->node().Hide();
    iceBallFx->Hide();
    StartRoutine(BrickloEffect());
    ReportDestroyed();
}

Routine Qv_Bricklop::BrickloEffect() {
    HoldTurn();
    SetRaised(true);
    bricklop->Play("bricklop_on");
    co_await Seconds(kWindUpSeconds);
    PlayEffectSound();
    CheckForSurvivors();
    co_await Seconds(kBeamSeconds);
    co_await Shrink(body);
    CheckForSurvivors();
    Finish();
}

}  // namespace sf
