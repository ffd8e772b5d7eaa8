/*
 * Reports its death first, then sends rockets at the bricks in shootBricks and gives each a last
 * hit. DestroyTransformFx waits for the search and then for rocketsLaunched, so StartFirework has
 * to raise that flag even when there are no targets.
 */
#include "bricks/special/QvFireWorkBrick.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

QvFireWorkBrick::QvFireWorkBrick()
    : RandomTargetBrick({.dies = HitRules::Dies::AtOne, .popsOnHit = true, .popsOnStrongBall = false}) {}

void QvFireWorkBrick::Die() {
    ReportDestroyed();
    StartRoutine(DestroyTransformFx());
}

Routine QvFireWorkBrick::DestroyTransformFx() {
    FindBricks();
    co_await AwaitSearch();
    collider->SetEnabled(false);
    StartRoutine(StartFirework());
    co_await Until([this] { return rocketsLaunched; });
    QvShatterfieldSoundFx::Play(&QvAudioData::fireWorkExplode);
    co_await Shrink(body);
    Finish();
}

Routine QvFireWorkBrick::StartFirework() {
    if (!shootBricks.empty()) {
        iconRocket->Hide();
        QvShatterfieldSoundFx::Play(&QvAudioData::fireWorkLaunch);
        for (std::size_t i = 0; i < shootBricks.size(); ++i) {
            // Rocket i flies to target i, and at() throws past the end, so rockets must be at
            // least as long as shootBricks.
            if (shootBricks[i]) StartRoutine(LaunchRocket(rockets.at(i), shootBricks[i]));
        }
        co_await Seconds(launchSpeed);
    }
    rocketsLaunched = true;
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
    // Whatever the count was, one hit is now left, and the next call delivers it.
    target->hitAmount = 1;
    target->GetHit();
}

void QvFireWorkBrick::RotateTowardsObject(Node& rotated, const Node& target) {
    // A target straight above gives 90 - 90 + 50 = 50 degrees, which undoes the clockwise lean at
    // rest.
    rotated.SetWorldRotation((target.WorldPosition() - rotated.WorldPosition()).Angle() - 90 + kRocketLean);
}

}  // namespace sf
