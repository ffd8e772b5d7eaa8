#include "playfield/items/QvAngleChanger.h"

#include "bricks/BallMode.h"
#include "bricks/Cells.h"
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/Waver.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kStandardColumns = 9;
// The direction is that of a point drawn from a square of this half width.
constexpr float kDrawRange = 180;

}  // namespace

void QvAngleChanger::OnEnable() {
    StartRoutine(Waver());
}

Routine QvAngleChanger::Waver() {
    return WaverBetween(node(), kStandardColumns / static_cast<float>(cells::Columns()), kWaverSmall, Clock::Game);
}

void QvAngleChanger::OnStart() {
    QvMainScript::Instance->CheckBrickFirstTime(node().name);
}

void QvAngleChanger::OnTrigger(Collider& other) {
    if (!IsBall(other.node())) return;
    isHit = true;
    GiveNewDirection(*other.node().Get<Body>());
    hitParticle->Play();
    QvShatterfieldSoundFx::Instance->PlayAngleChanger();
}

void QvAngleChanger::GiveNewDirection(Body& ball) {
    const Vec2 point{Random::Game().Real(-kDrawRange, kDrawRange), Random::Game().Real(-kDrawRange, kDrawRange)};
    // A ball left without a direction would never come back.
    if (point.Normalized() != Vec2{}) ball.velocity = point.Normalized() * ball.velocity.Length();
}

}  // namespace sf
