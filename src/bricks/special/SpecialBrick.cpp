/*
 * Turns ball contacts and the effects of other bricks into hits on a count, and starts the death
 * when the count runs out. Every hit passes through TakeHits, which marks the brick dead before it
 * calls the kind's own Die. A death effect can hold the turn open meanwhile, and OnDisable gives
 * back whatever it still holds.
 */
#include "bricks/special/SpecialBrick.h"

#include <algorithm>
#include <utility>

#include "bricks/BallMode.h"
#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "progression/quests/Quests.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

void Pop() {
    QvShatterfieldSoundFx::Instance->PlayPop();
}

}  // namespace

void SpecialBrick::OnStart() {
    Breakable::OnStart();
    QvMainScript::Instance->CheckBrickFirstTime(node().name);
}

// Leaving the field ends the brick's routines wherever they stand.
void SpecialBrick::OnDisable() {
    ReleaseTurn();
    LetGo();
}

void SpecialBrick::OnContact(const Contact& contact) {
    if (isDone && !rules_.answersWhenDead) return;
    switch (BallModeOf(contact.other.node())) {
        case BallMode::NoBall:
            return;
        case BallMode::Fire:
            return SetToOneAndHit();
        case BallMode::Ice:
            // The first ice ball brings the count to 1, and the next one kills.
            return hitAmount == 1 ? GetHit() : SetIce();
        case BallMode::Strong:
            // A strong ball takes its double hit and then falls through to a plain one: with
            // doubleHit at 2, a count of 5 ends at 2.
            GetDoubleHit();
            ShowStrongHit();
            if (rules_.popsOnStrongBall) Pop();
            [[fallthrough]];
        case BallMode::Plain:
            GetHit();
            if (rules_.popsOnPlainBall) Pop();
    }
}

void SpecialBrick::TakeHits(int hits) {
    if (!isDone || rules_.answersWhenDead) Flash();
    if (isDone) return;
    // From a count of 2, two single hits kill under either rule. AtZero counts down to 0 and dies
    // there; AtOne stops at 1, and the next hit kills without changing the number.
    const bool diesAtOne = rules_.dies == HitRules::Dies::AtOne;
    if (!diesAtOne || hitAmount > 1) {
        hitAmount -= hits;
        ShowNumber();
        ShakeSlight();
        ShowHit();
        if (rules_.popsOnHit) Pop();
        if (diesAtOne || hitAmount > 0) return;
    }
    // Marked before Die, so that a hit coming back from a chain of deaths cannot start a second
    // one.
    isDone = true;
    if (thisCatcher) thisCatcher->clientDone = true;
    Die();
}

void SpecialBrick::ShowHit() {
    for (const Handle<ParticleEffect> effect : hitParticle) effect->Play();
}

void SpecialBrick::SetToOneAndHit() {
    hitAmount = 1;
    GetHit();
}

void SpecialBrick::SplitValueAndHit() {
    // The 1 added below is what GetHit takes off again, so 10 ends at 5, or at 6 for a kind that
    // resists. At least 1 is left, so halving never kills.
    const int left = rules_.resistsHalving ? hitAmount / 2 + 1 : std::max(hitAmount / 2, 1);
    hitAmount = left + 1;
    GetHit();
}

void SpecialBrick::SetIce() {
    hitAmount = 1;
    iceBallFx->Show();
}

void SpecialBrick::ShakeSlight() {
    if (rules_.shake > 0) Shake(rules_.shake, rules_.shake);
}

void SpecialBrick::HoldTurn() {
    // A brick adds to the counter once, however often it asks to hold the turn.
    if (!std::exchange(holdsTurn_, true)) ++QvGrid::Instance->animationCounters;
}

void SpecialBrick::ReleaseTurn() {
    if (!std::exchange(holdsTurn_, false) || !QvGrid::Instance) return;
    // A level's start zeroes the counter before the old field goes.
    int& counter = QvGrid::Instance->animationCounters;
    counter = std::max(counter - 1, 0);
}

void SpecialBrick::PlayEffectSound() const {
    QvShatterfieldSoundFx::Instance->PlaySound(effectSound);
}

void SpecialBrick::Finish() {
    if (Quests::Instance) Quests::Instance->UpdateDailyQuests(Quests::DailyType::PropsBricksBreak);
    Destroy(node());
}

void SpecialBrick::WipeOut(BrickList bricks, SpecialBrickList specials) {
    // Each handle is tested when its turn comes, as an earlier death in the chain may have
    // destroyed that brick.
    for (const Handle<QvBrick> brick : bricks) {
        if (brick) brick->ObjectDestroy();
    }
    for (const Handle<QvHitCatcher> special : specials) {
        if (special) special->SetToOneAndHit();
    }
}

void SpecialBrick::Reserve(const BrickList& bricks, bool reserved) {
    for (const Handle<QvBrick> brick : bricks) {
        if (brick) brick->boosterReserved = reserved;
    }
}

}  // namespace sf
