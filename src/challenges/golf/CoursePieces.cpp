/*
 * Answers a ball that reaches a hole, a glass brick or a portal, and ignores other colliders. The
 * hole destroys the ball and raises an event, from which the golf controller scores; glass and
 * portals need no controller.
 */
#include "challenges/golf/CoursePieces.h"

#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

void MGGolfGoalController::OnTrigger(Collider& other) {
    if (!IsBall(other)) return;
    Destroy(other.node());
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::fallInHole);
    _ballHitGoal();
}

void MGGolfGlassBrick::OnContact(const Contact& contact) {
    if (IsBall(contact.other)) GetHit();
}

void MGGolfGlassBrick::GetHit() {
    // Played detached, because this node is destroyed below.
    if (particles) particles->PlayDetached();
    if (QvShatterfieldSoundFx::Instance) QvShatterfieldSoundFx::Instance->PlayGlassBreak();
    Destroy(node());
}

void MGGolfPortal::OnTrigger(Collider& other) {
    // Without the exit test, two portals that name each other could pass a ball back and forth.
    if (isOutPortal || !IsBall(other)) return;
    other.node().SetWorldPosition(partnerPortal->WorldPosition());
    if (QvShatterfieldSoundFx::Instance) QvShatterfieldSoundFx::Instance->PlayPortal();
}

Routine MGGolfPortal::Swirl() {
    constexpr float kHalfTurnSeconds = 1;
    while (true) {
        co_await Tween(kHalfTurnSeconds, [&](float t) { rotateObject->SetRotation(180 * t); });
        co_await Tween(kHalfTurnSeconds, [&](float t) {
            // Carries on from 180 to 360 degrees, where the next turn starts at 0 without a jump.
            rotateObject->SetRotation(180 + 180 * t);
            rotateObject->SetScale(Lerp(endScale, startScale, t));
        });
        co_await NextFrame();
    }
}

}  // namespace sf
