#include "playfield/boosters/QvBoosterPurchase.h"

#include "playfield/boosters/BoosterSlot.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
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
    if (resources.Coins() < kPackPrice) return Tell("You do not have enough hearts to make this purchase");

    BoosterSlot::Of(kind).AddToStock(kPackSize);
    if (QvScreenEffects::Instance) QvScreenEffects::Instance->ShowHearts(-kPackPrice);
    resources.SetCoins(resources.Coins() - kPackPrice);
    // The coins are gone at once, so the packs must not wait for some later save.
    XmlSaver::Save();
    if (QvBooster::Instance) QvBooster::Instance->UpdateBoosterUI();
    Tell("Your booster purchase was successful!");
}

}  // namespace sf
