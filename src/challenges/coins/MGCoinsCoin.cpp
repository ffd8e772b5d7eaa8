/*
 * Lets a ball take a pickup, or throws the pickup away. A hit raises one of two static events that
 * all pickups share, swaps the resting look for the spinning one, and leaves a routine to shrink
 * and destroy the node. A toss turns the collider off instead and hands the node to a routine that
 * moves it by hand, frame by frame.
 */
#include "challenges/coins/MGCoinsCoin.h"

#include "challenges/framework/Effects.h"
#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kLingerSeconds = 1;
constexpr float kVanishSeconds = 0.5f;
constexpr Vec2 kGravity{0, -9.81f};
constexpr float kFastestTumble = 90;

}  // namespace

void MGCoinsCoin::OnStart() {
    if (usedInArcaniod && Prefs::HasKey(TakenKey())) node().Hide();
}

void MGCoinsCoin::OnTrigger(Collider& other) {
    if (IsBall(other)) GetHit();
}

void MGCoinsCoin::GetHit() {
    if (const auto sounds = QvShatterfieldSoundFx::Instance) sounds->PlayEffectAfter(sounds->coinCollect, 0);
    // Off before the event goes out, so that a second ball cannot count the pickup again while it
    // lingers and shrinks.
    collider->SetEnabled(false);
    (isHeart ? _heartCollected : _coinCollected)();
    if (coin) coin->Hide();
    if (!isHeart) rotatingAnim->Show();
    if (particles) particles->Play();
    StartRoutine(Vanish());
    if (usedInArcaniod) Prefs::MarkOnce(TakenKey());
}

Routine MGCoinsCoin::Vanish() {
    co_await RealSeconds(kLingerSeconds);
    co_await effects::ShrinkAway(rotatingAnim, kVanishSeconds);
    Destroy(node());
}

void MGCoinsCoin::TossCoin() {
    anim->SetTrigger("still");
    collider->SetEnabled(false);
    const Vec2 velocity{Random::Cosmetic().Real(-tossPower, tossPower), tossPower};
    StartRoutine(Tumble(velocity, Random::Cosmetic().Real(-kFastestTumble, kFastestTumble)));
}

Routine MGCoinsCoin::Tumble(Vec2 velocity, float spin) {
    while (true) {
        co_await NextFrame();
        // The speed changes before the position. With `tossPower` 3 the rise is used up after 3 /
        // 9.81, about 0.31 seconds, and the fall begins.
        velocity += kGravity * Time::Delta();
        node().SetPosition(node().Position() + velocity * Time::Delta());
        node().SetRotation(node().Rotation() + spin * Time::Delta());
    }
}

void MGCoinsCoin::EnableCollider() {
    collider->SetEnabled(true);
}

}  // namespace sf
