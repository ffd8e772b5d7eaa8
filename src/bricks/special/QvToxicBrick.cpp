/*
 * On death, picks random bricks that can take poison, shakes and poisons each, and sends a jet of
 * drops toward it; then it bursts and finishes. PickTargets has to run before SpillToxins, which
 * reads its picks from shootBricks.
 */
#include "bricks/special/QvToxicBrick.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

// The slowest drops of a jet have this share of the fastest ones' speed.
constexpr float kSlowestShare = 0.55f;

// A brick that is poisoned already is refused, so that no pick is spent on it.
bool CanBePoisoned(const QvBrick& brick) {
    return !brick.poisoned && !brick.isSwitch && !brick.isGlass;
}

}  // namespace

QvToxicBrick::QvToxicBrick()
    : RandomTargetBrick({.dies = HitRules::Dies::AtOne, .popsOnPlainBall = true, .answersWhenDead = true}) {}

void QvToxicBrick::ShowHit() {
    hitPrticle->Play();
}

void QvToxicBrick::Die() {
    ReportDestroyed();
    ObjectDestroy();
    QvShatterfieldSoundFx::Play(&QvAudioData::poisonSpill);
}

void QvToxicBrick::ObjectDestroy() {
    StartRoutine(DestroyTransformFx());
}

Routine QvToxicBrick::DestroyTransformFx() {
    SetToxicBricks();
    co_await AwaitSearch();
    toxicParticle->PlayDetached();
    Finish();
}

void QvToxicBrick::SetToxicBricks() {
    PickTargets(CanBePoisoned);
    SpillToxins();
}

void QvToxicBrick::SpillToxins() {
    Log("found randomly bricks {}", shootBricks.size());
    for (const Handle<QvBrick> brick : shootBricks) {
        brick->ShakeStrong();
        brick->SetPoison();
        SplashAt(brick->node());
    }
}

void QvToxicBrick::SplashAt(const Node& target) {
    const Vec2 way = node().World().Inverse().Point(target.WorldPosition());
    // The fastest drops cover the whole way within the longest life: 300 pixels in 0.5 seconds
    // need a speed of 600, and the slowest drops then get 330.
    const float speed = way.Length() / node().UnitsPerPixel() / splash->style.life.most;
    // Both ends of the range are the same angle, so the jet does not fan out.
    splash->style.direction = {way.Angle(), way.Angle()};
    splash->style.speed = {speed * kSlowestShare, speed};
    splash->PlayDetached();
}

}  // namespace sf
