#include "bricks/special/QvFireWorkBrick.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

QvFireWorkBrick::QvFireWorkBrick()
    : SpecialBrick({.dies = HitRules::Dies::AtOne, .popsOnHit = true, .popsOnStrongBall = false}) {}

void QvFireWorkBrick::Die() {
    ReportDestroyed();
    StartRoutine(DestroyTransformFx());
}

void QvFireWorkBrick::FindBricks() {
    shootBricks = PickTargets();
    Reserve(shootBricks, true);
    Log("we have 0 but we need {}", shootBricks.size());
}

Routine QvFireWorkBrick::DestroyTransformFx() {
    FindBricks();
    co_await NextFrame();
    collider->SetEnabled(false);
    co_await StartFirework();
    QvShatterfieldSoundFx::Play(&QvAudioData::fireWorkExplode);
    co_await Shrink(body);
    Finish();
}

Routine QvFireWorkBrick::StartFirework() {
    if (shootBricks.empty()) co_return;
    iconRocket->Hide();
    QvShatterfieldSoundFx::Play(&QvAudioData::fireWorkLaunch);
    for (std::size_t i = 0; i < shootBricks.size(); ++i) {
        if (shootBricks[i]) StartRoutine(LaunchRocket(rockets.at(i), shootBricks[i]));
    }
    co_await Seconds(launchSpeed);
}

Routine QvFireWorkBrick::LaunchRocket(Rocket rocket, Handle<QvBrick> target) {
    Node& flier = *rocket.rocketObject;
    RotateTowardsObject(flier, target->node());
    co_await Tween(launchSpeed, [&](float t) {
        flier.SetActive(static_cast<bool>(target));
        if (target) flier.SetWorldPosition(Lerp(node().WorldPosition(), target->node().WorldPosition(), t));
    });
    if (!target) co_return;

    rocket.particles->PlayDetached();
    Destroy(flier);
    target->hitAmount = 1;
    target->GetHit();
}

// A rocket is drawn nose up.
void QvFireWorkBrick::RotateTowardsObject(Node& rotated, const Node& target) {
    rotated.SetWorldRotation((target.WorldPosition() - rotated.WorldPosition()).Angle() - 90);
}

}  // namespace sf
