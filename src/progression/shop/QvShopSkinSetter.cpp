/*
 * Keeps the store's skin tiles in step with the resource store. SetSkinsInfo copies ownership and
 * the skin in use into the tiles and then picks the button each one shows; UpdateSkinButtons first
 * stores a new choice and then redraws through it.
 */
#include "progression/shop/QvShopSkinSetter.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"

namespace sf {

void QvShopSkinSetter::OnCreate() {
    if (!Instance) Instance = this;
    // The g format drops trailing zeros, so a price of 450.0 reads "450".
    for (const SkinsInfo& skin : skinsInfo) skin.priceText->text = fmt::format("{:g}", skin.price);
}

void QvShopSkinSetter::SetSkinsInfo() {
    Log("3.2 debag ");
    QvGameResources& store = *QvGameResources::Instance;
    const std::vector<bool>& owned = store.PurchasedBalls();
    for (int i = 0; i < std::ssize(skinsInfo); ++i) {
        SkinsInfo& skin = skinsInfo[i];
        // The stored list may be shorter than the tiles; those beyond its end count as not bought.
        skin.isPurchased = i < std::ssize(owned) && owned[i];
        skin.isInUse = i == store.SkinInUse();
    }
    Log("3.3 debag ");
    for (const SkinsInfo& skin : skinsInfo) {
        // Exactly one button shows per tile. Ownership decides first, so a skin marked in use but
        // not bought still offers the buy button.
        skin.buyButton->SetActive(!skin.isPurchased);
        skin.inUseButton->SetActive(skin.isPurchased && skin.isInUse);
        skin.useButton->SetActive(skin.isPurchased && !skin.isInUse);
    }
    Log("3.4 debag ");
}

void QvShopSkinSetter::UpdateSkinButtons(QvBallChooser::BallSkins skin) {
    for (int i = 0; i < std::ssize(skinsInfo); ++i) {
        // What is stored is the tile's position, not the enumeration value, and it must be stored
        // before the redraw reads it back. A skin without a tile leaves the stored choice as it
        // was.
        if (skinsInfo[i].skinName == skin) QvGameResources::Instance->SetSkinInUse(i);
    }
    SetSkinsInfo();
}

}  // namespace sf
