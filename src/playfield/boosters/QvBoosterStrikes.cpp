// The boosters that act at once: the bomb, the saucer, the extra balls and the rocket.

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "bricks/Qv_X2X3_Help_Object.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/QvScore.h"
#include "playfield/boosters/QvBooster.h"
#include "playfield/items/QvFireIceBall.h"
#include "playfield/tutorial/QvTutorialTZ.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kRocketLiftOffSeconds = 0.8f;
constexpr float kRocketStrikeSeconds = 1.5f;
constexpr int kCanvasOrder = 250;
constexpr int kCanvasOrderWithShade = 72;

void PlayAfter(AudioClip QvShatterfieldSoundFx::*clip, float delay = 0) {
    QvShatterfieldSoundFx& sounds = *QvShatterfieldSoundFx::Instance;
    sounds.PlayEffectAfter(sounds.*clip, delay);
}

void FinishBricks(const cells::List& list) {
    for (const Cell cell : list) {
        if (const auto brick = cell.Alone<QvBrick>()) brick->SetToOneAndHit();
        if (const auto special = cell.Alone<QvHitCatcher>()) special->SetToOneAndHit();
    }
}

std::optional<Cell> LowestBrick() {
    const cells::List all = cells::All();
    // The search runs from the end of the cell list and stops at the first match. A special brick
    // that is already done is passed over.
    for (const Cell cell : all | std::views::reverse) {
        const auto special = cell.Alone<QvHitCatcher>();
        if (cell.Alone<QvBrick>() || (special && !special->clientDone)) return cell;
    }
    return std::nullopt;
}

// The further cells of a double or triple brick stand for the brick itself.
Handle<Node> BrickBehind(Handle<Node> object) {
    const auto helper = object ? object->Get<Qv_X2X3_Help_Object>() : nullptr;
    return helper && helper->mainBrick ? Handle(helper->mainBrick->node()) : object;
}

}  // namespace

void QvBooster::BombAnim() {
    if (!Press(BoosterKind::Decrease)) return;
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::bomb);
    decereaseAnimHolder->Show();
    // Only the animation starts here. The bricks are hit and the booster is spent in
    // DecreaseBooster, and animRunning keeps other presses out until then.
    animRunning = true;
}

void QvBooster::DecreaseBooster() {
    QvTutorialTZ::Instance->CloseTutorialTabs();
    for (const Cell cell : cells::All()) {
        if (const auto brick = cell.Alone<QvBrick>()) {
            brickScript = brick;
            brick->ReduceHitAmount();
            brick->GetHit();
            brick->ShakeStrong();
        }
        if (const auto special = cell.Alone<QvHitCatcher>()) {
            hitCatcherScript = special;
            special->SplitValueAndHit();
        }
    }
    Spend(BoosterKind::Decrease);
}

void QvBooster::LastRowBooster() {
    if (!Press(BoosterKind::LastRow)) return;
    PlayAfter(&QvShatterfieldSoundFx::ufoMove);
    const std::optional<Cell> lowest = LowestBrick();
    // On a field without bricks the saucer stays away, the bar is not held and nothing is spent.
    if (!lowest) return;

    // Kept in a field because the strike comes later, when the animation calls
    // DestroyLastRowTrigger.
    rowNumber = lowest->row;
    gridY = lowest->column;
    Log("Naleteo je na objekat {}", lowest->Slot()->name);
    Log("i je {}", lowest->Index());
    Log("Row number je {}", rowNumber);
    Log("GridY number je {}", gridY);

    animRunning = true;
    // Only the height changes: the saucer is brought level with the row and keeps its own x.
    lastRowAnimHolder->SetWorldPosition({lastRowAnimHolder->WorldPosition().x, lowest->Slot()->WorldPosition().y});
    lastRowAnimHolder->Show();
    lastRowAnim->Play("ufo-action");
}

void QvBooster::DestroyLastRowTrigger() {
    FinishBricks(cells::Row(rowNumber));
    PlayAfter(&QvShatterfieldSoundFx::destroyBricks);
    gridScript->warning->Hide();
    StartRoutine(CheckForMoveDown());
    scoreScript->thisRoundAmount = 1;
    Spend(BoosterKind::LastRow);
}

void QvBooster::PlusBalls() {
    if (!Press(BoosterKind::PlusBalls)) return;
    PlusBallAnim();
    PlayAfter(&QvShatterfieldSoundFx::addBalls);
    mainScript->GenerateMoreBalls(kExtraBalls);
    // The count must grow by the same number as the balls generated above.
    mainScript->ballsAmount += kExtraBalls;
    Spend(BoosterKind::PlusBalls);
    StartRoutine(PowerUpNewBalls());
}

void QvBooster::PlusBallAnim() {
    // The balls fly to the launch point.
    plusBallAnimHolder->SetWorldPosition(mainScript->mainBall->WorldPosition());
    plusBallAnimHolder->Show();
    animRunning = true;
}

Routine QvBooster::PowerUpNewBalls() {
    co_await EndOfFrame();
    const bool strong = QvFireIceBall::strongBallActive;
    // Without a power ball in play the new balls stay plain. If both kinds are active, strong
    // wins.
    if (!mainScript->powerBall || !(strong || QvFireIceBall::bouncyBallActive)) co_return;

    const Node& pool = *mainScript->ballsDepositeHolder;
    // The last 15 children of the pool are taken as the new balls: of 60, those from 45 to 59. The
    // lower bound keeps the index from going negative in a smaller pool.
    for (int i = std::max(0, pool.ChildCount() - kExtraBalls); i < pool.ChildCount(); ++i) {
        pool.Child(i).Get<QvFireIceBall>()->TurnToPowerBall(strong ? QvFireIceBall::kStrong : QvFireIceBall::kBouncy);
    }
}

void QvBooster::ColumnBreakBooster() {
    if (!Press(BoosterKind::Column)) return;
    ShowShade(true);
    gridScript->ToggleClickables(false);
    // This flag lets the next tap, or Back, be answered. Nothing has been spent yet.
    canDestroyColumn = true;
}

void QvBooster::DestroyColumn(Handle<Node> brick) {
    if (!canDestroyColumn) return;
    // Done before the column is looked up, so a tap on a further cell of a wide brick strikes the
    // column that holds the main brick, which may not be the one tapped.
    brick = BrickBehind(brick);
    const std::optional<Cell> cell = QvGrid::IsLiveBrick(brick) ? cells::Holding(*brick) : std::nullopt;
    // A tap on anything but a live brick held by a cell ends the choice and leaves the stock
    // alone.
    if (!cell) return CancelChoice();

    QvTutorialTZ::Instance->TurnOffTutorials();
    // Cleared before the rocket flies, so that a second tap cannot spend another booster and Back
    // cannot call this one off.
    canDestroyColumn = false;
    Log("Destroy column running");
    Spend(BoosterKind::Column);

    columnNum = cell->column;
    columnAnimHolder->SetWorldPosition({cell->Slot()->WorldPosition().x, columnAnimHolder->WorldPosition().y});
    columnAnimHolder->Show();
    columnAnim->Play("rocket-action");
    ShowShade(false);
    animRunning = true;
    StartRoutine(ClearColumn());
}

Routine QvBooster::ClearColumn() {
    // The launch sound is due at 0.8 seconds, and the bricks are struck at 1.5.
    PlayAfter(&QvShatterfieldSoundFx::rocket, kRocketLiftOffSeconds);
    co_await Seconds(kRocketStrikeSeconds);
    PlayAfter(&QvShatterfieldSoundFx::destroyBricks);
    // The shade is already down; this call gives back the clickables and canClick. It comes before
    // CheckForMoveDown, which withdraws canClick again if the strike ends the turn.
    LowerShade();
    FinishBricks(cells::Column(columnNum));
    co_await CheckForMoveDown();
}

void QvBooster::ShowShade(bool shown) {
    boosterShade->SetActive(shown);
    // With the shade up, the canvas drops from order 250 to 72 and cells with a live brick get 73,
    // which puts them just in front of it.
    shatterfieldCanvas->sortingOrder = shown ? kCanvasOrderWithShade : kCanvasOrder;
    for (const Handle<Node> cell : gridScript->gridSlots) {
        const bool standsOut = shown && QvGrid::IsLiveBrick(cell->FirstChild());
        // Every cell is visited when the shade falls too, so a cell whose brick has gone in the
        // meantime also loses its special order.
        cell->sortingOrder = standsOut ? std::optional(kCanvasOrderWithShade + 1) : std::nullopt;
    }
}

void QvBooster::LowerShade() {
    canDestroyColumn = false;
    ShowShade(false);
    gridScript->ToggleClickables(true);
    mainScript->canClick = !TurnEnding();
}

void QvBooster::CancelChoice() {
    if (canDestroyColumn) LowerShade();
    // The flag is cleared as it is read, so pressing Back again during the closing does not start
    // a second one. LeaveColourPanel hands the field back once the panel has shut.
    if (std::exchange(choosingColour_, false)) StartRoutine(LeaveColourPanel());
}

}  // namespace sf
