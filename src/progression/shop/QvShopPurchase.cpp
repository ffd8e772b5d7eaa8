/*
 * Sells booster packs and ball skins for coins and runs the message box that tells the player the
 * outcome. Both kinds of purchase pass CanAfford before Pay takes the coins, shows the success
 * part, refreshes the booster counts and saves. Other classes can put their own text in the same
 * box through ShowMessage.
 */
#include "progression/shop/QvShopPurchase.h"

#include <algorithm>

#include "platform/Engine.h"
#include "playfield/boosters/QvBooster.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/shop/QvShopSkinSetter.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

// With the two halves of the pulse, the picture is back at its normal size about 1.5 seconds after
// the purchase.
constexpr float kPulseDelay = 0.5f;
constexpr float kHalfPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;

}  // namespace

void QvShopPurchase::OnCreate() {
    if (!Instance) Instance = this;
}

void QvShopPurchase::BuyDecreaseBooster() {
    BuyPack(Stock::DecreaseBoosters, decreaseBooster);
}

void QvShopPurchase::BuyLastRowBooster() {
    BuyPack(Stock::LastRowBoosters, lastRowBooster);
}

void QvShopPurchase::BuyColumnBooster() {
    BuyPack(Stock::ColumnBoosters, columnBooster);
}

void QvShopPurchase::BuyPlusBallsBooster() {
    BuyPack(Stock::PlusBallBoosters, plusBallBooster);
}

void QvShopPurchase::PurchaseSkin(Handle<Node> buyButton) {
    QvShopSkinSetter& tiles = *QvShopSkinSetter::Instance;
    // The pressed button identifies the tile, and a button that belongs to no tile is ignored. The
    // tile's position is also the index into the purchased flags, so both lists must keep the same
    // order.
    const auto skin = std::ranges::find(tiles.skinsInfo, buyButton, &QvShopSkinSetter::SkinsInfo::buyButton);
    if (skin == tiles.skinsInfo.end()) return;
    QvGameResources& store = *QvGameResources::Instance;
    const auto position = skin - tiles.skinsInfo.begin();
    // Ownership is tested first, so pressing the button of a skin already owned neither costs
    // coins nor brings up the message about missing coins.
    if (store.PurchasedBalls().at(position) || !CanAfford(skin->price)) return;

    ReportClick(fmt::format("coin_skin_{}", QvBallChooser::NameOf(skin->skinName)));
    Pay(static_cast<int>(skin->price));
    store.PurchasedBalls()[position] = true;
    // The flag has to be set by now, because SetSkinsInfo reads ownership from the resource store.
    // The tile then swaps its buy button for one of the other two.
    tiles.SetSkinsInfo();
    store.SetSkinInfoXML();
}

void QvShopPurchase::ShowMessage(const std::string& text) {
    notifText->text = text;
    OpenMessageBox(notifText->node());
}

void QvShopPurchase::DisableAllNotifContent() {
    notifText->node().Hide();
    // Parts that are not set are skipped, but the text label must exist.
    for (const Handle<Node> part : {notifSuccsMessage, notfFailMessage, noInternetMessage}) {
        if (part) part->Hide();
    }
}

void QvShopPurchase::UpdateBoosterUI() {
    QvUIMainController::Instance->UpdatePropsAmount();
    if (QvBooster::Instance) QvBooster::Instance->UpdateTextUI();
}

void QvShopPurchase::BuyPack(Stock boosters, Handle<Node> graphic) {
    if (!CanAfford(kPackPrice)) return;
    // The boosters are added before Pay, so that the counts it refreshes and the profile it saves
    // already include them.
    AddTo(boosters, kPackSize);
    StartRoutine(Pulse(graphic));
    Pay(kPackPrice);
}

bool QvShopPurchase::CanAfford(float price) {
    // The exact price is enough: 450 coins buy a pack and leave 0, while 449 are refused with a
    // sound and a message.
    if (static_cast<double>(price) <= QvGameResources::Instance->Coins()) return true;
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::negativeFeedback);
    ShowMessage("You do not have enough coins to make this purchase");
    return false;
}

void QvShopPurchase::Pay(int coins) {
    AddTo(Stock::Coins, -coins);
    OpenMessageBox(*notifSuccsMessage);
    UpdateBoosterUI();
    XmlSaver::Save();
}

void QvShopPurchase::OpenMessageBox(Node& content) {
    // Clearing the box first keeps it to one part at a time, even when it is already open with
    // another message.
    DisableAllNotifContent();
    content.Show();
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.ShowMenu(ui.shopPopUpMenu);
    ui.shopPopUpOpen = true;
}

// Between fixed scales, so that two quick purchases cannot leave the picture swollen.
Routine QvShopPurchase::Pulse(Handle<Node> graphic) {
    co_await Seconds(kPulseDelay);
    // The scale goes from 1 to 1.3, passing 1.15 halfway, and the second tween takes it back to
    // exactly 1.
    co_await Tween(kHalfPulseSeconds, Clock::Real, [graphic](float t) { graphic->SetScale(Lerp(1, kPulseScale, t)); });
    co_await Tween(kHalfPulseSeconds, Clock::Real, [graphic](float t) { graphic->SetScale(Lerp(kPulseScale, 1, t)); });
}

}  // namespace sf
