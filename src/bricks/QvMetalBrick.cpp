/*
 * Answers ball contacts with a metal sound and a particle effect that does not start again while
 * it is running.
 */
#include "bricks/QvMetalBrick.h"

#include "bricks/BallMode.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kEffectSeconds = 0.5f;

}  // namespace

void QvMetalBrick::OnContact(const Contact& contact) {
    const BallMode mode = BallModeOf(contact.other.node());
    if (mode == BallMode::Strong) Ring();
    // A strong ball passes both tests and rings twice; the effect is already running by then, so
    // only the sound repeats.
    if (mode != BallMode::NoBall) Ring();
}

void QvMetalBrick::Ring() {
    if (!metalParticleEffec) metalParticleEffec = StartRoutine(ParticelEffect());
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::metalHit);
}

Routine QvMetalBrick::ParticelEffect() {
    metalParticle->Play();
    co_await Seconds(kEffectSeconds);
}

}  // namespace sf
