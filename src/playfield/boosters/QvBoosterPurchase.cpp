/*
 * Trades coins for a pack of one booster kind. Too few coins end in a message with nothing
 * changed; otherwise stock, coins and bar are brought up to date before the player is told.
 */
#include "playfield/boosters/QvBoosterPurchase.h"

#include "playfield/boosters/BoosterSlot.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"
#include "ui/effects/QvScreenEffects.h"

namespace sf {
namespace {

void Tell(std::string_view message) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.SendPopUp(message);
    ui.shopPopUpOpen = true;
}

}  // namespace

void QvBoosterPurchase::BuyPack(BoosterKind kind) {
    QvGameResources& resources = *QvGameResources::Instance;
    // With 449 coins nothing is sold; 450 buy five boosters and leave 0.
    if (resources.Coins() < kPackPrice) return Tell("You do not have enough hearts to make this purchase");

    BoosterSlot::Of(kind).AddToStock(kPackSize);
    if (QvScreenEffects::Instance) QvScreenEffects::Instance->ShowHearts(-kPackPrice);
    // As with a single booster, the next save writes coins and boosters together.
    resources.SetCoins(resources.Coins() - kPackPrice);
    // A pack can be sold while no bar exists to refresh.
    if (QvBooster::Instance) QvBooster::Instance->UpdateBoosterUI();
    Tell("Your booster purchase was successful!");
}

}  // namespace sf
