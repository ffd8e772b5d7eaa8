// The boosters that change the field for a while: the metal blocks, super aim and the timer that lifts the rows.

#include "bricks/QvBrick.h"
#include "bricks/QvMetalBrick.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kBlockLandingSeconds = 0.5f;
constexpr float kBlockSettlingSeconds = 0.2f;

constexpr float kClockRingingSeconds = 1.667f;
constexpr float kClockLeavingSeconds = 0.7f;
constexpr float kSecondsBeforeGlow = 2.4f;
constexpr float kGlowSeconds = 0.7f;
constexpr float kTrembleSeconds = 0.8f;
constexpr float kSecondsAfterRise = 0.5f;

void SetGlows(const cells::List& list, bool shown) {
    for (const Handle<QvBrick> brick : cells::AloneIn<QvBrick>(list)) brick->ShowGlow(shown);
}

}  // namespace

void QvBooster::MetalBooster() {
    // While metalBooster is set, a further press lays nothing and spends nothing.
    if (!Press(BoosterKind::Metal) || metalBooster) return;
    metalEnabled->Show();
    metalBooster = true;

    // The blocks go to the end away from the ball. With the ball at x = 2 and the centre mark at
    // 0, they start from the left end.
    const bool atLeftEnd = mainScript->mainBall->WorldPosition().x > boosterCenterHelp->WorldPosition().x;
    StartRoutine(SetMetalBrickPosition(atLeftEnd));
    if (mainScript->tripleBallsPower) mainScript->ChangeThirdBallPosition(atLeftEnd);
}

Routine QvBooster::SetMetalBrickPosition(bool increase) {
    BeginSequence();
    const int columns = cells::Columns();
    // Eight columns give 8 / 2 - 1 = 3 blocks, in columns 0, 1, 2 or 7, 6, 5. Fewer than four
    // columns give none.
    for (int i = 0; i < columns / 2 - 1; ++i) {
        const Cell cell{cells::Rows() - 1, increase ? i : columns - 1 - i};
        const Handle<QvMetalBrick> block = Instantiate<QvMetalBrick>(MetalBrickBooster, *cell.Slot());
        const Handle<Animator> plates = block->node().Child(0).Get<Animator>();
        gridScript->RescaleBrick(block->node());
        plates->Play("plates_pop");

        co_await Seconds(kBlockLandingSeconds);
        // The block may be destroyed during a wait, so it is tested after each one. Its plates are
        // touched only while it lives.
        if (block) block->metalParticle2->Play();
        QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::plate);
        co_await Seconds(kBlockSettlingSeconds);
        if (block) plates->Play("plates_idle");
    }
    Spend(BoosterKind::Metal);
    EndSequence();
}

void QvBooster::SuperAimBooster() {
    if (!Press(BoosterKind::SuperAim) || gridScript->superAimBooster) return;
    gridScript->SuperAimBooster();
    // The grid may decline, leaving its flag unset; the booster then stays in stock.
    if (!gridScript->superAimBooster) return;
    aimEnabled->Show();
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::superAim);
    Spend(BoosterKind::SuperAim);
}

void QvBooster::TimerBooster() {
    if (!Press(BoosterKind::Timer)) return;
    // The two routines run side by side and are matched by their times alone. The clock leaves
    // after 1.667 + 0.7 = 2.367 seconds, just before the bricks start to glow at 2.4. A change to
    // one set of times needs a look at the other.
    StartRoutine(TimerCorutine());
    StartRoutine(MoveUp());
}

Routine QvBooster::TimerCorutine() {
    timerParticle->Play();
    timerParticle2->Play();
    timer->node().Show();
    timer->Play("clock_pop");
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::clock);

    co_await Seconds(kClockRingingSeconds);
    timerParticle->Stop();
    timerParticle2->Stop();
    co_await Seconds(kClockLeavingSeconds);
    timer->node().Hide();
}

Routine QvBooster::MoveUp() {
    BeginSequence();
    co_await Seconds(kSecondsBeforeGlow);
    SetGlows(cells::All(), true);

    co_await Seconds(kGlowSeconds);
    for (const Handle<QvBrick> brick : cells::AloneIn<QvBrick>(cells::All())) {
        brick->ShakeSlightBooster(kTrembleSeconds);
    }

    co_await Seconds(kTrembleSeconds);
    gridScript->warning->Hide();
    // These three steps depend on their order. StepRowsBack walks the objects by the rows they are
    // still in, HoldTopRow then empties row 0, and LiftRows moves row 1 into it.
    StepRowsBack();
    HoldTopRow();
    LiftRows();

    co_await Seconds(kSecondsAfterRise);
    SetGlows(cells::All(), false);
    RelinkAfterRise();
    Spend(BoosterKind::Timer);
    EndSequence();
}

void QvBooster::MoveAloneObject(const Node& from, Node& to) {
    // An empty cell, or one with several children, is left as it is. The target is not checked, so
    // callers must make sure that it is free.
    if (from.ChildCount() != 1) return;
    childKeeper = from.FirstChild();
    childKeeper->SetParent(to, Keep::Local);
    childKeeper->SetPosition({});
}

void QvBooster::StepRowsBack() {
    // The bottom row stays where it is.
    for (int row = 0; row < cells::Rows() - 1; ++row) {
        for (const Handle<GridObject> object : cells::AloneIn<GridObject>(cells::Row(row))) {
            object->DecreaseX();
            // An infected brick's script has a DecreaseX of its own, which must be called together
            // with the brick's.
            const Handle<QvBrick> brick = object->node().Get<QvBrick>();
            if (brick && brick->infectedBrickScript) brick->infectedBrickScript->DecreaseX();
        }
    }
}

void QvBooster::HoldTopRow() {
    // Held bricks are no longer in the field when MoveUp turns the glow off there, so theirs is
    // turned off now.
    SetGlows(cells::Row(0), false);
    Node& held = Instantiate(newRow, *bricksDeposite);
    // Empty cells get a holder too, so that a holder's index equals its column. ReturnHeldRow
    // relies on this.
    for (const Cell cell : cells::Row(0)) MoveAloneObject(*cell.Slot(), Instantiate(newCell, held));
}

void QvBooster::LiftRows() {
    // Rows rise from the top down, so each moves into a row that has just been emptied. With six
    // rows, rows 1 to 4 move to 0 to 3, row 4 is left empty and row 5 stays.
    for (int row = 1; row < cells::Rows() - 1; ++row) {
        for (const Cell cell : cells::Row(row)) MoveAloneObject(*cell.Slot(), *cell.Up().Slot());
    }
}

void QvBooster::RelinkAfterRise() {
    // All objects are entered in the lists before the first portal searches for its partner.
    for (const Handle<GridObject> object : cells::AloneIn<GridObject>(cells::All())) object->AddBricksToLists();
    for (const Handle<QvPortalBrick> portal : cells::AloneIn<QvPortalBrick>(cells::All())) portal->FindAnotherPortal();
}

bool QvBooster::ReturnHeldRow() {
    if (bricksDeposite->ChildCount() == 0) return false;
    // The last child is the row lifted last, so rows come back in the reverse of the order in
    // which they left. Row 0 must be free by then.
    Node& held = bricksDeposite->Child(bricksDeposite->ChildCount() - 1);
    for (const Cell cell : cells::Row(0)) MoveAloneObject(held.Child(cell.column), *cell.Slot());
    // The row goes only after its objects have been moved out, or they would be destroyed with it.
    Destroy(held);
    return true;
}

void QvBooster::ClearHeldRows() {
    bricksDeposite->DestroyChildren();
}

}  // namespace sf
