/*
 * The last hit on this brick starts a single routine that searches, leaps, collects and wipes out,
 * in that order. The search picks a random cell with a numbered brick and writes it into gridX and
 * gridY, so from then on the brick's own cell means the landing cell. Finish removes the brick at
 * the end, even when there was nowhere to land.
 */
#include "bricks/special/Qv_Jumper_brick.h"

#include <utility>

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

/// The stages of the landing search, as the console numbers them.
enum class Search { Begun = 8, Listed, Sifted, Empty, Picked, Reserved, Ended };

void Trace(Search stage) {
    Log("<color=orange> {} </color>", static_cast<int>(stage));
}

}  // namespace

Qv_Jumper_brick::Qv_Jumper_brick()
    : SpecialBrick({.dies = HitRules::Dies::AtOne, .doubleHit = 1, .shake = 0.25f, .popsOnHit = true}) {}

void Qv_Jumper_brick::Die() {
    amountText->node().Hide();
    ReportDestroyed();
    jumperCrt = StartRoutine(JumpAndDestory());
}

// Runs whenever the brick leaves the field, so a leap that is cut short does not leave its target
// reserved. The handle is empty if the search found nothing or the target has already been
// destroyed.
void Qv_Jumper_brick::LetGo() {
    if (jumpDestination) jumpDestination->boosterReserved = false;
}

void Qv_Jumper_brick::FindJumpDestination() {
    Trace(Search::Begun);
    // Never the bottom row, nor the last cell of the row above it.
    cells::List places = cells::All();
    // Takes maxColRow + 1 cells off the end of the list; with 7 columns that is 8 cells.
    places.resize(places.size() - maxColRow - 1);
    Trace(Search::Listed);
    std::erase_if(places, [](Cell cell) { return !cell.Alone<QvBrick>(); });
    Trace(Search::Sifted);

    finalDecision = !places.empty();
    if (finalDecision) {
        AimAt(Random::Game().Pick(places));
    } else {
        Trace(Search::Empty);
    }
    // Set even when no place was found, because the death routine waits for it; finalDecision
    // alone carries the result.
    brickIsFound = true;
    Trace(Search::Ended);
}

// The cell must hold a numbered brick, since the handle is used unchecked; the sifting in the
// search ensures that.
void Qv_Jumper_brick::AimAt(Cell landing) {
    Trace(Search::Picked);
    gridX = landing.row;
    gridY = landing.column;
    jumpDestination = landing.Alone<QvBrick>();
    jumpDestination->boosterReserved = true;
    jumpDestinationPosition = landing.Slot()->WorldPosition();
    Trace(Search::Reserved);
}

void Qv_Jumper_brick::AddsBricksToList() {
    const cells::List box = cells::Around(OwnCell());
    affectBricksBox = cells::FirstIn<QvBrick>(box);
    affectSpecialBricksBox = cells::FirstIn<QvHitCatcher>(box);
    Reserve(affectBricksBox, true);
    // The landing brick goes in after the reserving, as AimAt has reserved it already, and to the
    // front, so that it is destroyed first.
    if (const Handle<QvBrick> underfoot = OwnCell().Alone<QvBrick>()) {
        affectBricksBox.insert(affectBricksBox.begin(), underfoot);
    }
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
    co_await Until([this] { return brickIsFound; });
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
    // No release follows here: the turn is given back in OnDisable, when Finish has taken the
    // brick off the field.
    HoldTurn();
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
        // The exchange returns the old value, so only the first frame at or past the share plays
        // the dust: about 0.6 s into the 0.8 s leap.
        if (t >= kDustShare && !std::exchange(dusted, true)) particles->PlayDetached();
    });

    targetMark->Hide();
    mainJumperAnim->SetTrigger("jumper");
    QvShatterfieldSoundFx::Instance->PlayExplosion();
    co_await Seconds(kLandingSeconds);
}

}  // namespace sf
