/*
 * Holds the player's record during play and keeps the labels in step with it. Setters write to the
 * record, and SetShown then redraws the counters in whatever scene is loaded. The last-played date
 * and the ball skins are also held outside the record in a form that is quicker to use, so their
 * setters must update both places.
 */
#include "profile/QvGameResources.h"

#include <initializer_list>

#include "platform/core/Log.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvMainScript.h"
#include "profile/ProfileDefaults.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/quests/Quests.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

// Some labels belong to the play field and are absent in other scenes.
void Show(int value, std::initializer_list<Handle<Label>> labels) {
    for (const Handle<Label> label : labels) {
        if (label) label->SetNumber(value);
    }
}

}  // namespace

QvGameResources::QvGameResources()
    : record_(std::make_shared<Profile>(NewProfile(DateTime::Now()))), lastPlayed_(DateTime::Now()) {
    // Run even on a fresh profile, because NewProfile leaves the star and skin lists empty. The
    // lists have their full length by the time ReadSkins is called.
    RepairProfile(*record_, QvGameManager::kRegularLevels, DateTime::Now());
    ReadSkins();
}

void QvGameResources::OnCreate() {
    // The first instance stays; a later one removes its own node, so the record in use is not
    // replaced.
    if (Instance) return Destroy(node());
    Instance = this;
    Log("gameresource initialized");
}

// The reference is to the stored value itself, so it must be written before the labels read it
// back.
void QvGameResources::SetShown(int& member, int value) {
    member = value;
    RefreshLabels();
}

void QvGameResources::RefreshLabels() const {
    // This label hangs on the play field's own script, so it is handled before the return for a
    // missing main controller.
    if (QvMainScript::Instance) Show(Coins(), {QvMainScript::Instance->coinAmountCorner});
    const Handle ui = QvUIMainController::Instance;
    if (!ui) return;
    Show(Stars(), {ui->starsMainMenu, ui->StarsShop, ui->StarsPauseHud, ui->starsAmountProfile});
    Show(Coins(), {ui->heartsMainMenu, ui->coinsShop, ui->hearsLevelFail, ui->coinsPauseHud});
    Show(KeyAmount(), {ui->keyText});
    Show(DecreaseBooster(), {ui->decreaseBoosterText});
    Show(LastRowBooster(), {ui->lastRowBoosterText});
    Show(ColumnBooster(), {ui->columnDestroyBoosterText});
    Show(PlusBallBooster(), {ui->plusBallBoosterText});
    Show(TimerBooster(), {ui->timerBoosterText});
    Show(ColorBooster(), {ui->colorBoosterText});
    Show(SuperAimBooster(), {ui->superAimBooster});
    Show(BlockBooster(), {ui->blockBoosterText});
}

void QvGameResources::SetLives(int value) {
    record_->Lives = value;
    const Handle lives = QvLifeManager::Instance;
    // The number is stored in either case, but while lives are infinite the text is left as it is.
    if (lives && !lives->isInfinite) lives->UpdateLivesAmountText(std::to_string(value));
}

void QvGameResources::SetHouseLevel(int value) {
    record_->UpgradeSysInfo->HouseLevel = value;
    Log("House level set to {}", value);
}

void QvGameResources::SetLastPlayed(DateTime date) {
    lastPlayed_ = date;
    record_->LastPlayed = date.ToString();
}

DateTime QvGameResources::SuperAimEndDate() const {
    // A profile without this date gets one a day in the past, which reads as already over. The
    // record itself is not changed.
    return record_->SuperAimEndDate ? DateOf(*record_->SuperAimEndDate) : DateTime::Now().AddDays(-1);
}

void QvGameResources::SetSkinInUse(int index) {
    skinInUse_ = index;
    SetSkinInfoXML();
}

void QvGameResources::SetSkinInfoXML() {
    for (int i = 0; i < kSkinCount; ++i) {
        // Each entry is replaced whole. With skinInUse_ at 2, entry 2 alone is marked in use; an
        // index outside the list marks none.
        record_->BallSkinsList[i] = {.IsPurchased = purchasedBalls_[i], .IsInUse = i == skinInUse_};
        Log("Ball skin {} is {}", i, purchasedBalls_[i] ? "True" : "False");
    }
}

void QvGameResources::UpdateDialyReward(int slot) {
    Quests::Instance->ShowStoredReward(slot);
}

}  // namespace sf
