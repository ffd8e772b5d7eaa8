/*
 * Waits as a wavering pickup until a ball touches it, then counts one extra ball and drops its
 * sprite to the launch height before it removes itself.
 */
#include "playfield/items/QvExtraBall.h"

#include "bricks/BallMode.h"
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/Waver.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

void QvExtraBall::OnEnable() {
    // One that was lifted off the field in mid-fall comes back spent.
    StartRoutine(isHit ? MoveToFloor() : Waver());
}

Routine QvExtraBall::Waver() {
    return WaverBetween(extraCircleSprite, 1, kWaverSmall, Clock::Real);
}

void QvExtraBall::OnStart() {
    QvMainScript::Instance->CheckBrickFirstTime(node().name);
}

void QvExtraBall::OnTrigger(Collider& other) {
    // Several balls may pass during the fall; only the first one counts.
    if (isHit || !IsBall(other.node())) return;
    isHit = true;
    QvShatterfieldSoundFx::Instance->PlayPlusBall();
    takenParticle->PlayDetached();
    extraCircleSprite->Hide();
    // Counted at the touch, so the gain does not depend on the fall.
    ++QvMainScript::Instance->extraBallsAmount;
    StartRoutine(MoveToFloor());
}

Routine QvExtraBall::MoveToFloor() {
    const Vec2 start = extraBallSprite->WorldPosition();
    const Vec2 end{start.x, QvMainScript::Instance->ballStartY};
    // Distance over speed gives the time: 6 units at speed 2 take 3 seconds.
    co_await Tween(Distance(start, end) / fallSpeed, Clock::Real,
                   [&](float t) { extraBallSprite->SetWorldPosition(Lerp(start, end, t)); });
    Destroy(node());
}

}  // namespace sf
