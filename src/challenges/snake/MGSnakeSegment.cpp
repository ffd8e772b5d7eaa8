/*
 * Turns ball contacts into damage, noise and movement for the snake. A contact records the ball on
 * the grid, then either deflects it or spends one of the segment's hits, and the last hit shrinks
 * and destroys the segment. Segments and head are joined just by the static destroyed event: it
 * raises a flag that the head's idle loop polls, so the wince comes from the loop and not from
 * inside the contact.
 */
#include "challenges/snake/MGSnakeSegment.h"

#include <utility>

#include "challenges/framework/Effects.h"
#include "challenges/shooter/ChallengeBall.h"
#include "challenges/snake/MGSnakeGrid.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kRedGlowSeconds = 0.3f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmplitude = 0.4f;

constexpr int kBitingIdle = 3;
constexpr float kIdleSeconds = 2.333f;
constexpr float kWinceSeconds = 0.667f;

}  // namespace

void MGSnakeSegment::OnStart() {
    destroyingSegment = false;
    canShoot = false;
    SetColor();
}

void MGSnakeSegment::SetColor() {
    if (!isHead) block->sprite = stripe1 ? body1 : body2;
    glow->SetActive(canShoot);
}

void MGSnakeSegment::OnContact(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    MGSnakeGrid::Instance->launchedBall = contact.other.node();
    if (!CanShoot()) Deflect();
    _segmentHit();
    // Asked again because the listeners of `_segmentHit` have run since the first test and may
    // have changed the target.
    if (!CanShoot()) return;
    GetHit();
    if (const auto sounds = QvShatterfieldSoundFx::Instance) sounds->PlayEffectAfter(sounds->snakeHit, 0);
}

void MGSnakeSegment::Deflect() {
    if (SparkParticles) SparkParticles->Play();
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::billHitBarrier);
    StartRoutine(effects::ShowFor(redGlow, kRedGlowSeconds));
    ShakeSlight();
}

void MGSnakeSegment::GetHit() {
    if (particles) particles->PlayDetached();
    if (glow) StartRoutine(effects::ShowFor(glow));
    // With `hitAmount` 2 the first ball leaves 1 and returns, and the second reaches 0 and
    // destroys. A further call would give -1, which is not 0, so destruction does not start twice.
    if (--hitAmount != 0) return;
    isDone = true;
    ObjectDestroy();
}

void MGSnakeSegment::ObjectDestroy() {
    _segmentDestroyed();
    collider->SetEnabled(false);
    StartRoutine(Shrink());
}

Routine MGSnakeSegment::Shrink() {
    destroyingSegment = true;
    co_await effects::ShrinkAway(node());
    // The flag is shared by the segments, so it is lowered before this node goes.
    destroyingSegment = false;
    Destroy(node());
}

void MGSnakeSegment::ShakeSlight() {
    if (!shakeSlightCrt) shakeSlightCrt = StartRoutine(effects::ShakeScale(look, kShakeAmplitude, kShakeSeconds));
}

void MGSnakeHead::OnStart() {
    MGSnakeSegment::_segmentDestroyed.Add(*this, &MGSnakeHead::Hit);
    StartRoutine(Idle());
}

Routine MGSnakeHead::Idle() {
    while (true) {
        const int idle = Random::Cosmetic().Int(1, kBitingIdle + 1);
        skeleton->Play(fmt::format("idle{}", idle));
        if (idle == kBitingIdle) QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::snakeBite);

        const Seconds idling(kIdleSeconds);
        co_await Until([&] { return hit || idling.Ready(); });
        // The flag is cleared before the wince, so a segment lost during it still cuts the next
        // idle short.
        if (std::exchange(hit, false)) co_await Wince();
    }
}

Routine MGSnakeHead::Wince() {
    hitPlaying = true;
    skeleton->Play("hit");
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::snakeBite);
    co_await Seconds(kWinceSeconds);
    hitPlaying = false;
}

void QvWallHit::OnContact(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    if (MGSnakeGrid::Instance) MGSnakeGrid::Instance->launchedBall = contact.other.node();
    _wallHit();
}

Routine QvWallHit::TurnGlow() {
    isOn = true;
    co_await effects::ShowFor(glow);
    isOn = false;
}

}  // namespace sf
