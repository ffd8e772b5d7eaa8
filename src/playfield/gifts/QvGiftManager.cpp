/*
 * Runs a caught gift from its window to its effect. ShowGift stops game time, plays the opening on
 * the real clock and then shows the buttons; paying with coins or a key leads to GiveGift, while
 * declining just closes the window. GiveGift starts a routine that closes the window, adds
 * boosters or coins to the stock, waits until the player can act, applies the effect, then saves
 * and marks the gift as taken. The flags giftShowing and giftOpen together tell whether an answer
 * is still accepted.
 */
#include "playfield/gifts/QvGiftManager.h"

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/BoosterSlot.h"
#include "playfield/items/QvFireIceBall.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/quests/Quests.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

using Type = QvGiftManager::GiftTypes;

// At this stage of progress a gift costs nothing.
constexpr int kFreeGiftLevelReached = 43;
constexpr int kNewBalls = 20;

constexpr float kClosedSeconds = 1;
constexpr float kOpeningSeconds = 0.4f;
constexpr float kFireworkSeconds = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;

// Null for a gift that is not a booster.
const BoosterSlot* BoosterIn(Type type) {
    switch (type) {
        case Type::Decrease:
            return &BoosterSlot::Of(BoosterKind::Decrease);
        case Type::LastRow:
            return &BoosterSlot::Of(BoosterKind::LastRow);
        case Type::ColumnBooster:
            return &BoosterSlot::Of(BoosterKind::Column);
        case Type::PlusBall:
            return &BoosterSlot::Of(BoosterKind::PlusBalls);
        default:
            return nullptr;
    }
}

bool PlayerHasTheField() {
    return QvMainScript::Instance->ReadyForShot() && !QvUIMainController::Instance->hideRunning &&
           !QvBooster::Instance->blockedClick;
}

}  // namespace

// The index is the zero-based levelCounter, so index 6 gives "gift6". QvGiftBrick looks for the
// same key to remove itself, so both must build it here.
std::string QvGiftManager::TakenKey(int levelIndex) {
    return fmt::format("gift{}", levelIndex);
}

void QvGiftManager::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
}

void QvGiftManager::SetSpriteOfGift(GiftTypes type) {
    giftType = type;
    // The loop goes through all entries even after a match, because the pictures of the other
    // types have to be hidden. A type without an entry leaves the previous name and description in
    // place.
    for (const GiftImages& image : giftImages) {
        image.giftSprite->SetActive(image.giftType == type);
        if (image.giftType != type) continue;
        giftName->text = image.giftName;
        giftDescription->text = image.giftDescription;
    }
}

Routine QvGiftManager::ShowGift() {
    ShowButtons(false);
    // From here until CloseWindow game time stands still, which is why each timed wait below uses
    // the real clock. A wait on game time would not end.
    Time::SetScale(0);
    giftAmoutnText->text = fmt::format("x{}", giftAmount);
    Destroy(giftBrickDestroy);
    SetSpriteOfGift(giftType);
    QvUIMainController::Instance->GiftToggle();
    giftShowing = true;
    giftObject->SetScale(0);
    giftSpine->Play("gift_closed_idle2", true);
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::giftWinAppear);

    co_await NextFrame();
    co_await RealSeconds(kClosedSeconds);
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::giftOpen);
    giftSpine->Play("gift_open", false);

    co_await RealSeconds(kOpeningSeconds);
    fireworkParticle->Play();
    co_await RealSeconds(kFireworkSeconds);
    co_await Tween(kGrowSeconds, Clock::Real, [this](float t) { giftObject->SetScale(kContentScale * t); });
    co_await RealSeconds(kAdmireSeconds);
    ShowButtons(true);
}

void QvGiftManager::ShowGiftWindow() {
    StartRoutine(ShowGift());
}

void QvGiftManager::ShowButtons(bool state) {
    const QvGameResources& resources = *QvGameResources::Instance;
    // The free stage is this one value, not everything up to it. With state true, a player at 43
    // sees justGet and declineButton; any other sees claimReward, declineButton and either
    // keyButton or, without a key, coins100.
    const bool free = resources.LevelReached() == kFreeGiftLevelReached;
    const bool hasKey = resources.KeyAmount() >= 1;
    justGet->node().SetActive(state && free);
    claimReward->node().SetActive(state && !free);
    keyButton->node().SetActive(state && !free && hasKey);
    coins100->node().SetActive(state && !free && !hasKey);
    declineButton->node().SetActive(state);
}

bool QvGiftManager::AwaitsAnswer() const {
    // Both flags are needed. After an answer giftShowing is false though the window may still be
    // open; during a visit to the store giftShowing stays true though the window is put away.
    return giftShowing && QvUIMainController::Instance->giftOpen;
}

void QvGiftManager::GetFor100() {
    if (!AwaitsAnswer()) return;
    QvGameResources& resources = *QvGameResources::Instance;
    // Exactly 100 coins are enough; with 99 the player is sent to the store and nothing is
    // charged.
    if (resources.Coins() < kGiftPrice) return VisitStore();

    resources.SetCoins(resources.Coins() - kGiftPrice);
    ReportClick("coin_gift");
    GiveGift();
}

void QvGiftManager::VisitStore() {
    QvGrid& grid = *QvGrid::Instance;
    grid.ShopSettings();
    // If the store did not open, the gift window stays as it is, so the player is not left with
    // neither.
    if (!grid.shopOpen) return;
    QvUIMainController::Instance->GiftToggle();
    // Closing the store then brings the window back.
    grid.giftOpen = true;
}

void QvGiftManager::GetForKey() {
    QvGameResources& resources = *QvGameResources::Instance;
    // The key count is checked again here and not left to the button's visibility, so the count
    // cannot fall below zero.
    if (!AwaitsAnswer() || resources.KeyAmount() < 1) return;
    resources.SetKeyAmount(resources.KeyAmount() - 1);
    GiveGift();
}

void QvGiftManager::HideGiftWindow() {
    if (AwaitsAnswer()) CloseWindow();
}

void QvGiftManager::CloseWindow() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    // GiftToggle is called only while the window is open, so closing twice does not bring it up
    // again.
    if (ui.giftOpen) ui.GiftToggle();
    giftShowing = false;
    QvGrid::Instance->giftOpen = false;
    Time::SetScale(1);
}

void QvGiftManager::GiveGift() {
    if (!AwaitsAnswer()) return;
    // Cleared at once, while the window is still up, so that a second press fails AwaitsAnswer and
    // neither pays nor grants again.
    giftShowing = false;
    QvGrid::Instance->giftOpen = false;
    Quests::Instance->UpdateDailyQuests(Quests::DailyType::Gifts);
    // The handle is kept in giftWaiter, through which StopGiftCrt can cancel the effect while it
    // waits.
    Restart(giftWaiter, WaitAndTriggerBooster());
}

Routine QvGiftManager::HideGift() {
    // Before the turn end looks again, so that the rows wait for the window to go.
    co_await EndOfFrame();
    CloseWindow();
}

Routine QvGiftManager::WaitAndTriggerBooster() {
    const RoutineHandle closing = StartRoutine(HideGift());
    // Boosters and coins are credited before the wait. The other types do nothing here and act
    // only in ApplyEffect.
    AddToStock();

    // The effect needs three things besides the closed window: the main script is ready for a
    // shot, no hiding is running in the interface and the boosters do not block clicks.
    co_await Until([closing] { return !closing && PlayerHasTheField(); });
    ApplyEffect(giftType);
    QvBooster::Instance->UpdateBoosterUI();
    // The mark reaches the disk on its own within a second; what the gift gave and cost must not stay behind.
    XmlSaver::Save();
    Prefs::MarkOnce(TakenKey(QvGrid::Instance->levelCounter));
}

void QvGiftManager::AddToStock() {
    QvGameResources& resources = *QvGameResources::Instance;
    if (const BoosterSlot* booster = BoosterIn(giftType)) booster->AddToStock(giftAmount);
    if (giftType == Type::Coin) resources.SetCoins(resources.Coins() + giftAmount);
}

void QvGiftManager::ApplyEffect(GiftTypes type) {
    QvMainScript& main = *QvMainScript::Instance;
    QvGameResources& resources = *QvGameResources::Instance;
    switch (type) {
        case Type::Decrease:
        case Type::LastRow:
        case Type::ColumnBooster:
        case Type::PlusBall:
            // These four cases must stay the same as those in BoosterIn, which returns null for
            // other types, and the result is dereferenced here without a check.
            return (*QvBooster::Instance.*BoosterIn(type)->press)();
        case Type::Coin:
            // The coins were already paid out by AddToStock.
            return;
        case Type::Mirror:
            return main.PowerBall(QvMainScript::kMirror);
        case Type::Triple:
            return main.PowerBall(QvMainScript::kTriple);
        case Type::Strong:
            return main.PowerBall(QvMainScript::kStrong);
        case Type::Bounce:
            return main.PowerBall(QvMainScript::kBouncy);
        case Type::Key:
            // Adds one key whatever giftAmount says. The amount counts only for boosters and
            // coins, and NewBalls uses its own constant.
            return resources.SetKeyAmount(resources.KeyAmount() + 1);
        case Type::BlackHole:
            return QvGrid::Instance->PlaceSelectedProp(QvLevel::brickTypes::BlackHoleAlienInvasion);
        case Type::NewBalls:
            main.GenerateMoreBalls(kNewBalls);
            main.ballsAmount += kNewBalls;
            return main.ShowBallCount();
        case Type::FireBall:
            return main.mainBall->Get<QvFireIceBall>()->TurnToFireBall();
    }
}

void QvGiftManager::StopGiftCrt() {
    giftWaiter.Stop();
}

void QvGiftManager::AbandonGift() {
    // This can cut HideGift short after GiveGift has cleared giftShowing, leaving the window open
    // and game time stopped. The check below therefore looks at giftOpen too, and CloseWindow sets
    // time running again.
    StopAllRoutines();
    giftCaught = false;
    if (giftShowing || QvUIMainController::Instance->giftOpen) CloseWindow();
}

}  // namespace sf
