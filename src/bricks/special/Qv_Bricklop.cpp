/*
 * On death, winds up and then burns, in a single sweep, the targets on the side of its row that it
 * faces. BrickloEffect holds the turn from its start and checks for survivors only after the beam
 * and the shrink.
 */
#include "bricks/special/Qv_Bricklop.h"

#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kWindUpSeconds = 0.8f;
constexpr float kBeamSeconds = 0.8f;

constexpr RowRunner::WalkWords kWords{
    "bricklop start for je ", " bricklopend for je ", " bricklop grid slots length je", "bricklop Broj je ",
    "bricklop x je ",         "bricklop y je ",       "bricklop proveravamo slot "};

}  // namespace

Qv_Bricklop::Qv_Bricklop()
    : RowRunner({.shake = 0.25f, .popsOnHit = true, .popsOnPlainBall = true, .resistsHalving = true}, kWords) {}

void Qv_Bricklop::ObjectDestroy() {
    collider->SetEnabled(false);
    textAmount->node().Hide();
    iceBallFx->Hide();
    StartRoutine(BrickloEffect());
    ReportDestroyed();
}

void Qv_Bricklop::Sweep() {
    PlayEffectSound();
    const float eye = node().WorldPosition().x;
    // With the eye at x 3 and facing right, a target at 5 burns and one at 1 stays; one exactly at
    // 3 is spared either way.
    WipeOutAt([&](Vec2 place) { return isTurnedRight ? place.x > eye : place.x < eye; });
}

Routine Qv_Bricklop::BrickloEffect() {
    HoldTurn();
    SetRaised(true);
    bricklop->Play("bricklop_on");
    co_await Seconds(kWindUpSeconds);
    Sweep();
    co_await Seconds(kBeamSeconds);
    co_await Shrink(body);
    CheckForSurvivors();
    Finish();
}

}  // namespace sf
