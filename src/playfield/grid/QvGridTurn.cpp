/*
 * Runs the end of a turn, from the last ball to the next shot. MoveDownBlocks locks shooting and
 * starts MoveDownWaiter, which waits for gifts, animations and windows before AfterMoveDownWaiter
 * changes the field. That clears used items, drops the rows, feeds a new one and gives the bricks
 * their turn, then chooses between win, loss, a short wait and the next shot. canClick stays false
 * along the way until EnableShootAfterMove, and addCounter tells how many of the level's extra
 * rows have been fed.
 */
#include "bricks/QvBrick.h"
#include "bricks/QvHitCatcher.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "bricks/special/QvMonsterBrick.h"
#include "bricks/special/Qv_Alien_Brick.h"
#include "bricks/special/Qv_Bricklop.h"
#include "bricks/special/Qv_Infected_Brick.h"
#include "platform/Engine.h"
#include "playfield/LevelReports.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "playfield/gifts/QvGiftBrick.h"
#include "playfield/gifts/QvGiftManager.h"
#include "playfield/items/QvAngleChanger.h"
#include "playfield/items/QvFireIcePortal.h"
#include "playfield/items/QvLaser.h"
#include "playfield/props/QvLevelSetter.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

/// A brick that leaves one of the last three rows raises the alarm.
constexpr int kDangerRows = 3;
// For this long after the warning sound, further threatened bricks do not repeat it.
constexpr float kWarningMuteSeconds = 1;
/// Time to watch aliens divide, or the last brick die of poison.
constexpr float kAftermathSeconds = 0.7f;
/// The row that a fed object has until its first turn step.
constexpr int kAboveField = -1;

bool InRegularLevel() {
    return QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal;
}

// Owner is separate from Item so that the flag may be declared in a base class. An object without
// the component counts as not flagged.
template <class Item, class Owner>
bool HasFlag(const Node& object, bool Owner::*flag) {
    const Handle<Item> item = object.Get<Item>();
    return item && (*item).*flag;
}

// A gift has no used flag to read here; its disabled collider shows that it is spent.
bool IsSpent(const Node& object) {
    const Handle<QvGiftBrick> gift = object.Get<QvGiftBrick>();
    return HasFlag<QvLaser>(object, &QvLaser::isHit) || HasFlag<QvPortalBrick>(object, &QvPortalBrick::isUsed) ||
           HasFlag<QvAngleChanger>(object, &QvAngleChanger::isHit) ||
           HasFlag<QvFireIcePortal>(object, &QvFireIcePortal::isDone) || (gift && !gift->giftCollider->Enabled());
}

void AdvanceNumberedBrick(QvBrick& brick) {
    for (const Handle<Node> child : brick.node().Children()) {
        const Handle<Qv_Infected_Brick> infection = child ? child->Get<Qv_Infected_Brick>() : nullptr;
        // Only infections marked as divided move on.
        if (!infection || !infection->divided) continue;
        infection->MoveInfectionDown();
        infection->InfectionEffect();
    }
    brick.AddBricksNewRound();
}

void TakeTurn(Node& object, int rows) {
    object.name += " just checked";
    if (const auto laser = object.Get<QvLaser>()) laser->AddBricksNewRound();
    if (const auto bomb = object.Get<QvBombBrick>()) bomb->AddBricksNewRound();
    if (const auto monster = object.Get<QvMonsterBrick>()) monster->AddBricksNewRound();
    if (const auto gas = object.Get<QvGasBrick>()) {
        // The row is raised before the test: a newly fed gas brick goes from -1 to 0 and looks for
        // neighbours. One whose row becomes equal to the row count is past the field and has none
        // to look for.
        if (++gas->gridX != rows) gas->FindNeighbourBricks();
        gas->StartEffect();
    }
    if (const auto alien = object.Get<Qv_Alien_Brick>()) alien->MoveAlienDown();
    if (const auto bricklop = object.Get<Qv_Bricklop>()) bricklop->AddBricksNewRound();
    if (const auto brick = object.Get<QvBrick>()) {
        if (brick->isSwitch) brick->TriggerTransparency();
        if (brick->poisoned) brick->PoisonAffect();
    }
}

}  // namespace

void QvGrid::MoveDownBlocks() {
    if (gameFinished) return;
    // A repeated call starts the wait afresh, so two waiters cannot drop the rows twice.
    movedownCrt.Stop();
    enableShootCrt_.Stop();
    mainScript->nextRow = true;
    mainScript->canClick = false;
    mainScript->EndVolleyPowers();
    RemoveMetalBlocks();
    movedownCrt = StartRoutine(MoveDownWaiter());
    // Marks the living aliens that stand on the field before the new row is fed. The waiter gives
    // up at least one frame first, so the marks are in place when LetAliensDivide reads them.
    for (const Handle<Qv_Alien_Brick> alien : Objects<Qv_Alien_Brick>()) alien->divided = !alien->isDone;
}

// Called at each turn end, so a wall in the bottom row holds for one volley and is gone before the
// rows drop.
void QvGrid::RemoveMetalBlocks() {
    boosterScript->metalBooster = false;
    boosterScript->metalEnabled->Hide();
    for (int column = 0; column < gridLength; ++column) {
        for (const Handle<Node> object : CellAt(Rows() - 1, column)->Children()) {
            if (object->tag == "wall") Destroy(object);
        }
    }
}

Routine QvGrid::MoveDownWaiter() {
    QvGiftManager& gifts = *QvGiftManager::Instance;
    // Reading the flag also clears it, so one caught gift is shown once.
    if (std::exchange(gifts.giftCaught, false)) {
        giftOpen = true;
        co_await gifts.ShowGift();
        co_await While([&gifts] { return gifts.giftShowing; });
    }
    co_await NextFrame();
    co_await While([this] {
        return animationCounters != 0 || boosterScript->animRunning || QvUIMainController::Instance->CanNotToggle() ||
               Paused();
    });

    AfterMoveDownWaiter();
    // The old power goes off before the strong one is switched on below; the other way round would
    // cancel the new one.
    if (mainScript->powerBall) mainScript->PowerBallOff();
    // Of two bought powers, the bouncy one served the first turn.
    if (QvLevelSetter::Instance->CheckIfBothBallsPurchase()) {
        QvLevelSetter::Instance->ResetSetter();
        mainScript->PowerBall(QvMainScript::kStrong);
    }
}

void QvGrid::AfterMoveDownWaiter() {
    warning->Hide();
    mainScript->SetLaunchBallSolid(false);
    RemoveSpentItems();
    ClearBottomRow();
    bool poisonClearedField = false;
    // Only a level that starts with bricks in the bottom row has no room to drop.
    if (!CheckLastRow()) {
        DropRows();
        FeedTopRow();
        poisonClearedField = GiveBricksTheirTurn();
    }

    // A true result means that StartWin has already run, so nothing below may allow a shot or open
    // the lose window.
    if (CheckWin()) return;
    if (CheckLastRow()) {
        // A brick that a rocket or a black hole has already claimed is as good as gone: the loss waits for it.
        if (LastRowIsClaimed()) {
            enableShootCrt_ = StartRoutine(AwaitClaimedBricks());
        } else {
            GameLost();
        }
    } else if (LetAliensDivide() || (poisonClearedField && InRegularLevel())) {
        // The wait ends in LeadOn, which can start another turn if the field is empty.
        enableShootCrt_ = StartRoutine(WaitForEnableShoot(kAftermathSeconds));
    } else {
        EnableShootAfterMove();
    }
    onRowsDropped();
}

void QvGrid::RemoveSpentItems() {
    for (int index = 0; index < CellCount(); ++index) {
        const Handle<Node> object = ObjectAt(index);
        if (object && IsSpent(*object)) Destroy(object);
    }
}

// A live numbered brick stays and can cost the game. A live brick of another kind is removed and
// counted off, so it never causes a loss from here.
void QvGrid::ClearBottomRow() {
    for (int column = 0; column < gridLength; ++column) {
        const Handle<Node> object = ObjectAt(Rows() - 1, column);
        // Asked before Destroy, because the count below depends on what the object was.
        const bool live = IsLiveBrick(object);
        if (live && object->Get<QvBrick>()) continue;
        Destroy(object);
        if (live) mainScript->DecreaseBrickAmount();
    }
}

void QvGrid::DropRows() {
    // Runs from the second lowest row upward, so that each object moves once. With 9 columns and
    // 10 rows it starts at index 80, in row 8, and moves that cell's objects to 89. Going forward
    // would carry the top row all the way down.
    for (int index = CellCount() - gridLength - 1; index >= 0; --index) {
        for (const Handle<Node> object : gridSlots[index]->Children()) {
            const bool threatens = IsLiveBrick(object) || object->Get<QvHitCatcher>();
            // With 10 rows the limit is row 7: index 63 / 9 = 7 raises the alarm, index 62 / 9 = 6
            // does not.
            if (threatens && index / gridLength >= Rows() - kDangerRows) StartRoutine(ShowWarning());
            object->SetParent(*gridSlots[index + gridLength], Keep::Local);
            object->SetPosition({});
        }
    }
}

void QvGrid::FeedTopRow() {
    // A held row takes the place of a new one, and addCounter then stands still, so no level row
    // is lost.
    if (boosterScript->ReturnHeldRow() || won || addCounter == std::ssize(currentLevel.additionalRows)) return;
    const QvLevel::GameGridRow& row = currentLevel.additionalRows[addCounter++];
    for (int column = 0; column < gridLength; ++column) {
        // The objects hang in row 0 but carry row -1, as the turn that follows raises it by one.
        GenerateBrick(*gridSlots[column], row.gameGridSlot[column], kAboveField, column);
    }
}

// True only if the field had live bricks before the turn and has none after it, which tells a
// clearing by poison from a field that was already empty.
bool QvGrid::GiveBricksTheirTurn() {
    const bool hadBricks = !CheckEverythihing();
    for (const Handle<QvBrick> brick : Objects<QvBrick>()) AdvanceNumberedBrick(*brick);
    for (int index = 0; index < CellCount(); ++index) {
        if (const Handle<Node> object = ObjectAt(index)) TakeTurn(*object, Rows());
    }
    return hadBricks && CheckEverythihing();
}

// Aliens that are not marked do not divide yet, but still make the result true and so cause the
// wait.
bool QvGrid::LetAliensDivide() {
    bool anyAlien = false;
    for (const Handle<Qv_Alien_Brick> alien : Objects<Qv_Alien_Brick>()) {
        if (alien->isDone) continue;
        anyAlien = true;
        if (alien->divided) alien->AlienEffect();
    }
    return anyAlien;
}

// Looks at the first child of each cell only; true means no live brick is left.
bool QvGrid::CheckEverythihing() const {
    return std::ranges::none_of(gridSlots, [](Handle<Node> cell) { return IsLiveBrick(cell->FirstChild()); });
}

// More than a test, since it starts the win itself. A clear field with 3 of 5 extra rows fed gives
// false, and the game goes on.
bool QvGrid::CheckWin() {
    if (!CheckEverythihing() || addCounter != std::ssize(currentLevel.additionalRows)) return false;
    StartWin();
    return true;
}

// Also destroys items that are neither bricks nor hit catchers, but stops at the first live brick
// and leaves the columns after it untouched.
bool QvGrid::CheckLastRow() {
    for (int column = 0; column < gridLength; ++column) {
        const Handle<Node> object = ObjectAt(Rows() - 1, column);
        if (IsLiveBrick(object)) return true;
        if (object && !object->Get<QvBrick>() && !object->Get<QvHitCatcher>()) Destroy(object);
    }
    return false;
}

void QvGrid::GameLost() {
    QvBricksUI& panel = *QvBricksUI::Instance;
    QvUIMainController& ui = *QvUIMainController::Instance;
    Log("level lost");
    // Both flags hold back warnings that are still waiting for the end of the frame;
    // ResumeAfterLoss clears them.
    gameFinished = warningPlayed = true;
    warning->Hide();
    mainScript->canClick = false;
    mainScript->SetLaunchBallSolid(false);

    panel.levelnameLose->text = LevelName();
    panel.CheckRewardButtonActivity();
    ui.failOpen = true;
    ui.ShowMenu(ui.failWindow);
    panel.StartContinueCountown();
    QvGameManager::Instance->LeveLost(levelCounter);
    ReportLevelLost(levelCounter);
}

Routine QvGrid::ShowWarning() {
    // DropRows starts one of these per threatened brick before the loss is known. By the end of
    // the frame gameFinished is settled, and a lost game shows no warning.
    co_await EndOfFrame();
    if (gameFinished) co_return;
    if (!std::exchange(warningPlayed, true)) QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::tileWarning);
    warning->Show();
    co_await Seconds(kWarningMuteSeconds);
    warningPlayed = false;
}

Routine QvGrid::WaitForEnableShoot(float seconds) {
    co_await Seconds(seconds);
    LeadOn();
}

void QvGrid::LeadOn() {
    EnableShootAfterMove();
    // A regular level whose field poison or a late effect has cleared moves on without a shot. An event level has no
    // recall either, so its rows come on with the next volley.
    if (InRegularLevel() && CheckEverythihing()) MoveDownBlocks();
}

// True needs at least one live brick, and all of them reserved. One reserved beside one unreserved
// gives false, as does an empty row.
bool QvGrid::LastRowIsClaimed() const {
    bool claimed = false;
    for (int column = 0; column < gridLength; ++column) {
        const Handle<Node> object = ObjectAt(Rows() - 1, column);
        if (!IsLiveBrick(object)) continue;
        const Handle<QvBrick> brick = object->Get<QvBrick>();
        if (!brick || !brick->boosterReserved) return false;
        claimed = true;
    }
    return claimed;
}

Routine QvGrid::AwaitClaimedBricks() {
    co_await While([this] { return LastRowIsClaimed(); });
    // The wait ends both when the row is empty and when an unclaimed brick remains, so the row is
    // checked again.
    if (CheckLastRow()) {
        GameLost();
    } else {
        LeadOn();
    }
}

// Undoes the locks that MoveDownBlocks and AfterMoveDownWaiter set on clicks and on the launch
// ball.
void QvGrid::EnableShootAfterMove() {
    mainScript->canClick = true;
    mainScript->SetLaunchBallSolid(true);
    mainScript->EnableShoot();
    SetUpObjects();
}

}  // namespace sf
