/*
 * Remembers the bricks beside it and raises their counts at each StartEffect, until its death
 * makes it burst, shrink and finish. The list is only as fresh as the last FindNeighbourBricks
 * call; once done, the brick neither searches nor raises.
 */
#include "bricks/special/QvGasBrick.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kNumberPulse = 2;

}  // namespace

QvGasBrick::QvGasBrick()
    : SpecialBrick({.dies = HitRules::Dies::AtOne,
                    .popsOnHit = true,
                    .popsOnPlainBall = true,
                    .resistsHalving = true,
                    .answersWhenDead = true}) {}

void QvGasBrick::FindNeighbourBricks() {
    if (!isDone) affectPipeBricks = cells::FirstIn<QvBrick>(cells::Beside(OwnCell()));
}

void QvGasBrick::StartEffect() {
    if (isDone) return;
    QvShatterfieldSoundFx::Play(&QvAudioData::gas);
    for (const Handle<ParticleEffect> puff : gasSprites) puff->Play();
    for (const Handle<QvBrick> brick : affectPipeBricks) {
        // A neighbour can go or be finished between the search and the effect.
        if (!brick || brick->isDone) continue;
        // The hit takes the extra one back, and redraws the number and the colour.
        brick->hitAmount += increaseAmount + 1;
        // With an increaseAmount of 2, a brick at 5 was just set to 8, and this hit leaves 7.
        brick->GetHit();
        brick->PulseNumber(kNumberPulse);
    }
}

void QvGasBrick::Die() {
    ObjectDestroy();
    ReportDestroyed();
}

void QvGasBrick::ObjectDestroy() {
    particles->PlayDetached();
    QvShatterfieldSoundFx::Play(&QvAudioData::gas);
    StartRoutine(DestroyTransformFx());
}

Routine QvGasBrick::DestroyTransformFx() {
    co_await Shrink(node());
    Finish();
}

}  // namespace sf
