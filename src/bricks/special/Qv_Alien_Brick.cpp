/*
 * Reaches into the free cells above, below and to both sides, and places in each a copy with about
 * half its count. AlienEffect starts WaitForAnimation, which starts one Multiplication for each
 * free cell: it reserves the slot, waits for the tentacle, releases the slot and places the copy.
 * A reservation is a suffix on the slot's name, which IsFree reads, so two aliens do not reach
 * into one cell. A copy grows with its collider off until ComeOfAge.
 */
#include "bricks/special/Qv_Alien_Brick.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr std::string_view kReserved = "_reserved";
constexpr float kTentacleSpeed = 1.5f;
constexpr float kReachSeconds = 0.4f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kMultiplySeconds = 1.875f;
constexpr float kLingerSeconds = 0.2f;

bool IsFree(Cell cell) {
    return cell.IsEmpty() && !cell.Slot()->name.ends_with(kReserved);
}

// Cuts the suffix off again, so "a_reserved" becomes "a". A slot that is gone or carries no suffix
// is left alone, so LetGo can pass over its whole list.
void Release(Handle<Node> slot) {
    if (slot && slot->name.ends_with(kReserved)) slot->name.resize(slot->name.size() - kReserved.size());
}

}  // namespace

Qv_Alien_Brick::Qv_Alien_Brick() : SpecialBrick({.shake = 0.25f, .popsOnHit = true, .popsOnPlainBall = true}) {}

void Qv_Alien_Brick::OnStart() {
    Breakable::OnStart();
    divided = !isDone;
    for (const auto tentacle : {tentacle_up, tentacle_down, tentacle_left, tentacle_right})
        tentacle->speed = kTentacleSpeed;
}

void Qv_Alien_Brick::AlienEffect() {
    if (!isDone) Restart(alienCrt, WaitForAnimation());
}

Routine Qv_Alien_Brick::WaitForAnimation() {
    Rest();
    alienBrick->Play("tentacle_on_down");
    const Cell own = OwnCell();
    // A copy in the bottom row would lose the level before the player could shoot at it.
    const bool roomBelow = gridX + 2 < cells::Rows();
    if (IsFree(own.Up())) StartRoutine(Multiplication(tentacle_up, own.Up()));
    // With 10 rows, an alien in row 7 may copy itself down into row 8, since 9 < 10; one in row 8
    // may not, since 10 < 10 fails.
    if (IsFree(own.Down()) && roomBelow) StartRoutine(Multiplication(tentacle_down, own.Down()));
    if (IsFree(own.Left())) StartRoutine(Multiplication(tentacle_left, own.Left()));
    if (IsFree(own.Right())) StartRoutine(Multiplication(tentacle_right, own.Right()));
    co_await Seconds(kMultiplySeconds);
    Rest();
}

void Qv_Alien_Brick::Rest() {
    alienBrick->Play("idle_1");
    for (const auto tentacle : {tentacle_up, tentacle_down, tentacle_left, tentacle_right}) tentacle->node().Hide();
}

Routine Qv_Alien_Brick::Multiplication(Handle<Animator> tentacle, Cell target) {
    Log("<color=cyan> alien Multiplication </color>");
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::alien_multiply);
    const Handle<Node> slot = target.Slot();
    // Marked before the wait, so that the cell counts as taken during the 0.4 seconds of the
    // reach. The list lets LetGo remove marks that are still standing.
    slot->name += kReserved;
    reservedSlots_.push_back(slot);
    tentacle->node().Show();
    co_await Seconds(kReachSeconds);

    Release(slot);
    std::erase(reservedSlots_, slot);
    // Tested again after the wait: the alien may have died meanwhile, or something else may have
    // filled the cell.
    if (!isDone && target.IsEmpty()) PlaceCopy(target);
}

// The copy grows in its own cell, so that it moves with the rows and owes nothing more to its source.
void Qv_Alien_Brick::PlaceCopy(Cell target) {
    const Template sample = QvGrid::Instance->GetSampleFromEnum(QvLevel::brickTypes::AlienBrick);
    auto& copy = Instantiate<Qv_Alien_Brick>(sample, *target.Slot());
    // The copy gets the larger half and the source keeps its full count. A 7 gives 7 - 3 = 4, and
    // a 1 gives 1 - 0 = 1, so a copy of a live alien does not start at 0.
    copy.hitAmount = hitAmount - hitAmount / 2;
    copy.gridX = target.row;
    copy.gridY = target.column;
    copy.iceBallFx->SetActive(iceBallFx->ActiveSelf());
    Log("<color=green> TRANSFORM  </color>{}", node().Scale().x);
    Log("<color=green> TRANSFORM  endscale </color>{}", node().Scale().x);
    copy.StartRoutine(copy.Grow());
}

Routine Qv_Alien_Brick::Grow() {
    coll->SetEnabled(false);
    co_await Tween(kGrowSeconds, [&](float t) {
        // A copy that dies while it grows stops setting its scale, so growth does not work against
        // the death's shrink.
        if (!isDone) body->SetScale(t);
    });
    ComeOfAge();
    Log("<color=green> alienInstance.coll.enabled </color>{}", coll->Enabled());
}

void Qv_Alien_Brick::ComeOfAge() {
    // Keeps the collider of a dying alien off, both when its growth ends and when it is enabled
    // again.
    if (isDone) return;
    body->SetScale(1);
    coll->SetEnabled(true);
}

// A copy that was lifted off the field while it grew comes back whole.
void Qv_Alien_Brick::OnEnable() {
    SpecialBrick::OnEnable();
    ComeOfAge();
}

void Qv_Alien_Brick::LetGo() {
    std::ranges::for_each(reservedSlots_, Release);
    reservedSlots_.clear();
}

void Qv_Alien_Brick::Die() {
    particle->PlayDetached();
    divided = false;
    StartRoutine(ObjectDestroy());
}

Routine Qv_Alien_Brick::ObjectDestroy() {
    ReportDestroyed();
    coll->SetEnabled(false);
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::alien_destroy);
    co_await Shrink(node());
    co_await Seconds(kLingerSeconds);
    Finish();
}

}  // namespace sf
