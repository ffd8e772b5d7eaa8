#include "bricks/special/Qv_Jumper_brick.h"

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kCrouchSeconds = 0.7f;
constexpr float kLeapSeconds = 0.8f;
// The dust rises this far into the leap.
constexpr float kDustShare = 0.75f;
constexpr float kLandingSeconds = 0.2f;

}  // namespace

Qv_Jumper_brick::Qv_Jumper_brick()
    : SpecialBrick({.dies = HitRules::Dies::AtOne, .doubleHit = 1, .shake = 0.25f, .popsOnHit = true}) {}

void Qv_Jumper_brick::Die() {
    amountText->node().Hide();
    // From now, so that the rows cannot move between its death and its leap.
    HoldTurn();
    ReportDestroyed();
    jumperCrt = StartRoutine(JumpAndDestory());
}

void Qv_Jumper_brick::LetGo() {
    if (jumpDestination) jumpDestination->boosterReserved = false;
}

void Qv_Jumper_brick::FindJumpDestination() {
    // Never the bottom row, nor the last cell of the row above it.
    cells::List places = cells::All();
    places.resize(places.size() - cells::Columns() - 1);
    std::erase_if(places, [](Cell cell) { return !cell.Alone<QvBrick>(); });
    finalDecision = !places.empty();
    if (!finalDecision) return;

    const Cell landing = Random::Game().Pick(places);
    gridX = landing.row;
    gridY = landing.column;
    jumpDestination = landing.Alone<QvBrick>();
    jumpDestination->boosterReserved = true;
    jumpDestinationPosition = landing.Slot()->WorldPosition();
}

void Qv_Jumper_brick::AddsBricksToList() {
    const cells::List box = cells::Around(OwnCell());
    affectBricksBox = cells::FirstIn<QvBrick>(box);
    affectSpecialBricksBox = cells::FirstIn<QvHitCatcher>(box);
    Reserve(affectBricksBox, true);
    if (jumpDestination) affectBricksBox.insert(affectBricksBox.begin(), jumpDestination);
}

void Qv_Jumper_brick::ClearBricksFromLists() {
    affectBricksBox.clear();
    affectSpecialBricksBox.clear();
}

Routine Qv_Jumper_brick::JumpAndDestory() {
    iceBallFx->Hide();
    co_await EndOfFrame();
    co_await EndOfFrame();
    FindJumpDestination();
    if (finalDecision) {
        co_await Leap();
        AddsBricksToList();
        WipeOut(affectBricksBox, affectSpecialBricksBox);
    }
    Finish();
}

Routine Qv_Jumper_brick::Leap() {
    jupmerBrick->Play("jump_merged");
    collider->SetEnabled(false);
    SetRaised(true);
    targetMark->Show();
    targetMark->SetWorldPosition(jumpDestinationPosition);
    co_await Seconds(kCrouchSeconds);

    PlayEffectSound();
    const Vec2 start = node().WorldPosition();
    bool dusted = false;
    co_await Tween(kLeapSeconds, Clock::Real, [&](float t) {
        node().SetWorldPosition(Lerp(start, jumpDestinationPosition, t));
        targetMark->SetWorldPosition(jumpDestinationPosition);
        if (t >= kDustShare && !std::exchange(dusted, true)) particles->PlayDetached();
    });

    targetMark->Hide();
    mainJumperAnim->SetTrigger("jumper");
    QvShatterfieldSoundFx::Instance->PlayExplosion();
    co_await Seconds(kLandingSeconds);
}

}  // namespace sf
