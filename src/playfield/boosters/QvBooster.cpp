// The bar itself: stock, locks and purchases, and what all boosters share.

#include "playfield/boosters/QvBooster.h"

#include <algorithm>
#include <utility>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/BoosterSlot.h"
#include "playfield/gifts/QvGiftManager.h"
#include "playfield/tutorial/QvTutorialTZ.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"

namespace sf {
namespace {

constexpr float kMessageSeconds = 2;

}  // namespace

void QvBooster::OnCreate() {
    // A bar created while another is registered does not replace it.
    if (!Instance) Instance = this;
    UpdateTextUI();
}

void QvBooster::OnStart() {
    CheckBoosterAvailability();
}

void QvBooster::OnUpdate() {
    // Safe to send on every Back press: CancelChoice acts only while the shade waits for a tap or
    // the colour panel waits for a choice.
    if (Input::BackPressed()) CancelChoice();
}

void QvBooster::CheckBoosterAvailability() {
    UpdateBoosterUI();
    for (const BoosterSlot& slot : BoosterSlot::All()) {
        // A locked booster's count is hidden by alpha 0, while its padlock and count background
        // are switched as whole nodes.
        const bool unlocked = slot.Unlocked();
        (this->*slot.count)->style.colour = Rgba{}.WithAlpha(unlocked ? 1 : 0);
        (*mainScript.*slot.button)->interactable = unlocked;
        (this->*slot.padlock)->SetActive(!unlocked);
        (this->*slot.countBackground)->SetActive(unlocked);
    }
}

void QvBooster::UpdateBoosterUI() {
    UpdateTextUI();
    SetBoosterPurchaseOption();
}

void QvBooster::UpdateTextUI() {
    for (const BoosterSlot& slot : BoosterSlot::All()) (this->*slot.count)->SetNumber(slot.Stock());
}

void QvBooster::SetBoosterPurchaseOption() {
    for (const BoosterSlot& slot : BoosterSlot::All()) {
        (this->*slot.buyBadge)->SetActive(slot.Unlocked() && slot.Stock() <= 0);
    }
}

void QvBooster::AddDecreaseAmount(int amount) {
    BoosterSlot::Of(BoosterKind::Decrease).AddToStock(amount);
}

void QvBooster::AddLastRowAmount(int amount) {
    BoosterSlot::Of(BoosterKind::LastRow).AddToStock(amount);
}

void QvBooster::AddPlusBallAmount(int amount) {
    BoosterSlot::Of(BoosterKind::PlusBalls).AddToStock(amount);
}

// True means that the caller must carry the booster out and later call Spend; nothing is taken
// from stock here. The order matters: a refused press leaves the tutorial tabs open, and an empty
// stock leads to Buy before ActsNow is asked. With stock 0 and enough coins, the first press buys
// one and returns false, and a second press uses it.
bool QvBooster::Press(BoosterKind kind) {
    if (Refused(kind)) return false;
    QvTutorialTZ::Instance->CloseTutorialTabs();
    if (BoosterSlot::Of(kind).Stock() <= 0) {
        Buy(kind);
        return false;
    }
    return ActsNow(kind);
}

bool QvBooster::Refused(BoosterKind kind) const {
    if (blockedClick || animRunning) return true;
    switch (kind) {
        case BoosterKind::Column:
        case BoosterKind::Timer:
            return false;
        case BoosterKind::Decrease:
            // The bomb needs canClick already at this stage, so while the field is busy it cannot
            // even be bought. The boosters that test canClick in ActsNow can still be bought then.
            return boosterShade->ActiveSelf() || !mainScript->canClick;
        default:
            return boosterShade->ActiveSelf();
    }
}

bool QvBooster::ActsNow(BoosterKind kind) const {
    switch (kind) {
        case BoosterKind::LastRow:
        case BoosterKind::PlusBalls:
        case BoosterKind::Column:
            return mainScript->canClick;
        // Once the turn has begun to end, the bottom row is cleared before any volley, and the blocks with it.
        case BoosterKind::Metal:
            return !TurnEnding();
        // A won or lost field is never played again.
        case BoosterKind::Timer:
            return !gridScript->won && !gridScript->gameFinished;
        // Reached by the bomb, whose canClick test is in Refused, and by super aim and the colour
        // booster, which add their own checks after Press.
        default:
            return true;
    }
}

void QvBooster::Buy(BoosterKind kind) {
    QvGameResources& resources = *QvGameResources::Instance;
    // At the default price of 250, a player with 249 coins is sent to the shop; one with 250 gets
    // the booster and keeps 0 coins.
    if (resources.Coins() < singleBoosterPrice) return gridScript->ShopSettings();

    const BoosterSlot& slot = BoosterSlot::Of(kind);
    (this->*slot.animator)->SetTrigger("booster");
    (resources.*slot.setStock)(1);
    // The stock was set to 1 rather than raised by 1, which is right only because Press calls Buy
    // when the stock is zero or less.
    resources.SetCoins(resources.Coins() - singleBoosterPrice);
    UpdateBoosterUI();
}

void QvBooster::Spend(BoosterKind kind) {
    BoosterSlot::Of(kind).AddToStock(-1);
    // Saving follows the decrement, so the save is made with the booster already used up.
    XmlSaver::Save();
    UpdateBoosterUI();
}

void QvBooster::BeginSequence() {
    mainScript->canClick = false;
    animRunning = true;
}

void QvBooster::EndSequence() {
    // An aim held through the booster keeps its shot, and no other booster may take the field before it flies.
    mainScript->canClick = !TurnEnding() && !mainScript->Aiming();
    animRunning = false;
}

bool QvBooster::TurnEnding() const {
    return gridScript->TurnResolving() || mainScript->Recalling() || gridScript->won || gridScript->gameFinished;
}

Routine QvBooster::CheckForMoveDown() {
    // Waiting for the end of the frame lets the caller finish first: DestroyLastRowTrigger starts
    // this routine and then still sets the score and spends its booster.
    co_await EndOfFrame();
    if (!gridScript->CheckEverythihing()) co_return;
    // The column booster has just handed canClick back through LowerShade, so it must be withdrawn
    // before the blocks move.
    mainScript->canClick = false;
    gridScript->MoveDownBlocks();
}

int QvBooster::CheckBricks() const {
    // With ten lone bricks, of which two are glass and one is done, the result is 7.
    const auto bricks = cells::AloneIn<QvBrick>(cells::All());
    return static_cast<int>(
        std::ranges::count_if(bricks, [](Handle<QvBrick> brick) { return !brick->isGlass && !brick->isDone; }));
}

void QvBooster::AbandonLevel() {
    // Must come first: a routine left running could wake in the next level and spend a booster or
    // break bricks there. Stopped routines never reach their own clean-up, so the flags and nodes
    // below are reset by hand. A messageShowing left at true, for example, would block all later
    // messages.
    StopAllRoutines();
    animRunning = false;
    metalBooster = false;
    canDestroyColumn = false;
    messageShowing = false;
    for (const Handle<Node> shown : {decereaseAnimHolder, lastRowAnimHolder, plusBallAnimHolder, columnAnimHolder,
                                     metalEnabled, Handle(timer->node())}) {
        shown->Hide();
    }
    for (const Handle<Node> message : std::exchange(activeMessages, {})) message->Hide();
    timerParticle->Clear();
    timerParticle2->Clear();
    ShowShade(false);
    HideColourPanel();
    ClearHeldRows();

    QvTutorialTZ::Instance->HideAllHints();
    QvGiftManager::Instance->AbandonGift();
}

void QvBooster::ShowMessageObj(Handle<Node> message) {
    // A message that arrives while another is showing is dropped, not queued.
    if (messageShowing || std::ranges::count(activeMessages, message) > 0) return;
    for (const Handle<Node> other : std::exchange(activeMessages, {message})) other->Hide();
    message->Show();
    StartRoutine(HideMessageObj(message));
}

Routine QvBooster::HideMessageObj(Handle<Node> message) {
    messageShowing = true;
    co_await Seconds(kMessageSeconds);
    message->Hide();
    std::erase(activeMessages, message);
    messageShowing = false;
}

}  // namespace sf
