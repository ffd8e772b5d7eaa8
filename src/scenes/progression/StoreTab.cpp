/*
 * Builds the store tab as three pages, offers, boosters and skins, and wires their buttons to the
 * managers that act on them. BuildStoreTab creates the purchase manager and the social connection
 * before the pages, because the page functions bind clicks to them, and adds the page buttons
 * last, once the page handles are set. Parts that change at run time are handed out as handles to
 * the interface controller, the purchase manager and the skin setter, or refreshed by callbacks
 * tied to a page or card being shown. Prices and rewards are read while the tab is being built.
 */
#include <cctype>
#include <string>
#include <utility>

#include "platform/services/Services.h"
#include "profile/QvGameResources.h"
#include "progression/daily/DailyRewardsManager.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/shop/QvShopPurchase.h"
#include "progression/shop/QvShopSkinSetter.h"
#include "progression/stickers/FacebookConnection.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"
#include "ui/effects/QvAnimationPicker.h"

namespace sf {
namespace {

constexpr float kPageWidth = 1000;
// Two cards of this width leave 24 of the page's 1000 for the gap between them.
constexpr float kHalfWidth = 488;
constexpr int kFreeOffers = 3;
// Shared by the calendar's state, the coin amounts and the thanks, so that the three cards keep
// this line at one height.
constexpr Vec2 kOfferLineAt{0, -72};

void AddEndlessLivesOffer(Node& page) {
    Node& card = kit::AddCard(page, {0, 400}, {kPageWidth, 440});
    kit::AddRays(card, {-290, 10}, 430, kit::Light(Colour::Red));
    kit::Pulse(kit::AddIcon(card, "store/endless_heart", {-290, 5}, 290).node());
    kit::AddParticles(card, kit::Twinkle({340, 340}), {-290, 10});
    kit::AddLabel(card, "Infinite lives", {.at = {180, 140}, .size = 70});
    // The duration is plain text, so it has to change together with Start3HoursInfinite.
    kit::AddAmount(card, "icons/clock", "3 hours", {180, 40}, 52, kit::kGold);
    // The life manager is looked up at the click, so it need not exist yet while the tab is being
    // built.
    kit::AddPriceButton(card, "store.infinite", QvLifeManager::kInfinitePrice, {.at = {180, -105}}).OnClick([] {
        QvLifeManager::Instance->Start3HoursInfinite();
    });
}

/// One of the three offers that cost nothing; it still needs its button and a line on what it gives.
Node& AddFreeOffer(Node& page, int position, std::string title, Sprite picture) {
    // The card runs from -355 to 155. That leaves 25 below the endless lives card, whose lower
    // edge is at 180, and 25 above the bag, whose upper edge is at -380.
    Node& card = kit::AddCard(page, {kit::Spread(position, kFreeOffers, 340), -100}, {320, 510});
    kit::AddLabel(card, std::move(title), {.at = {0, 200}, .size = 42, .box = {286, 64}});
    kit::AddGlow(card, kit::kGold.WithAlpha(0.4f), {0, 68}, 290);
    kit::Bob(kit::AddIcon(card, picture, {0, 68}, 184).node(), 6);
    return card;
}

kit::SlabButton& AddOfferButton(Node& card, std::string name, std::string text, Colour colour, Sprite icon = {}) {
    return kit::AddButton(
        card, std::move(name),
        {.text = std::move(text), .at = {0, -176}, .size = {280, 108}, .colour = colour, .icon = icon});
}

// An amount of 25 reads "+25". The node is returned so that a caller can swap the line for another
// one, as the social offer does.
Node& AddCoinsOffered(Node& card, int coins) {
    return kit::AddAmount(card, "icons/coin", fmt::format("+{}", coins), kOfferLineAt, 48, kit::kGold).node;
}

void AddCalendarOffer(Node& page) {
    Node& card = AddFreeOffer(page, 0, "Daily reward", "store/calendar");
    Label& state = kit::AddLabel(card, "", {.at = kOfferLineAt, .size = 42, .colour = kit::kGold, .box = {286, 60}});
    // Used by both the label and the alert, so the two cannot disagree. It captures nothing and
    // reads the manager afresh at each call.
    const auto waiting = [] { return DailyRewardsManager::Instance->rewardReady; };
    // Until the reward is ready, the card repeats the text of the calendar's own collect button,
    // so that text has one source.
    WhileShown(card, [&state, waiting] {
        state.text = waiting() ? "Ready!" : DailyRewardsManager::Instance->collectBtnText->text;
    });
    AddOfferButton(card, "store.daily", "Open", Colour::Green).OnClick([] {
        DailyRewardsManager::Instance->OpenCalendar();
    });
    AddAlert(card, {128, -126}, waiting);
}

// Searches the advert placements for the one at "ShopCoin" and gives its coins; the first match
// wins. The amount on the card thus follows the tuning data instead of a second constant.
int CoinsPerVideo() {
    const Data placements = Data::Load("tuning/adverts")["placements"];
    for (const Data& placement : placements.Items()) {
        if (placement["location"].Text() == "ShopCoin") return placement["reward"]["Coins"].Int();
    }
    // There is no value to return past this point, so the function counts on Reject not coming
    // back.
    placements.Reject("lacks the store's video");
}

void AddVideoOffer(Node& page) {
    Node& card = AddFreeOffer(page, 1, "Free coins", "store/coin_pile");
    AddCoinsOffered(card, CoinsPerVideo());
    // This location has to be the placement that CoinsPerVideo looks up by name, or the card would
    // promise the coins of another video.
    MakeRewardButton(AddOfferButton(card, "store.video", "Watch", Colour::Yellow, "icons/video").node(),
                     Location::ShopCoin);
}

// The reward and the thanks lie on the same line of the card, and exactly one of them is active
// after each refresh.
void AddSocialOffer(Node& page, FacebookConnection& social) {
    Node& card = AddFreeOffer(page, 2, "Like our page", "store/like");
    Node& reward = AddCoinsOffered(card, social.rewardAmountFb);
    Node& thanks = kit::AddAmount(card, "icons/check", "Thanks!", kOfferLineAt, 42, kit::Light(Colour::Green)).node;
    WhileShown(card, [&reward, &thanks] {
        thanks.SetActive(QvGameResources::Instance->FbLiked());
        // Derived from the node just set, so the two states stay opposite even if the rule for a
        // like changes.
        reward.SetActive(!thanks.ActiveSelf());
    });
    AddOfferButton(card, "store.like", "Visit", Colour::Blue).OnClick(social, &FacebookConnection::FacebookLike);
}

// Lays out the stock counters and stores each new label in the interface controller through the
// handle paired with its picture. To add a counter, add a row to the table; the layout takes the
// count from there.
void AddInventory(Node& page, QvUIMainController& ui) {
    Node& well = kit::AddWell(page, {0, -555}, {kPageWidth, 350});
    kit::AddLabel(well, "In your bag", {.at = {0, 128}, .size = 42, .colour = kit::kMuted});
    const std::pair<Sprite, Handle<Label>*> stock[] = {
        {"boosters/decrease", &ui.decreaseBoosterText},
        {"boosters/last_row", &ui.lastRowBoosterText},
        {"boosters/plus_balls", &ui.plusBallBoosterText},
        {"boosters/column", &ui.columnDestroyBoosterText},
        {"boosters/color", &ui.colorBoosterText},
        {"boosters/timer", &ui.timerBoosterText},
        {"boosters/metal", &ui.blockBoosterText},
        {"boosters/super_aim", &ui.superAimBooster},
        {"icons/key", &ui.keyText},
    };
    constexpr int kInFirstRow = 5;
    for (int i = 0; i < std::ssize(stock); ++i) {
        // Nine entries make a row of five and a row of four. Entry 6, for example, is position 1
        // of the second row, and that row is spread over its own four places so that it stays
        // centred.
        const Vec2 at = i < kInFirstRow ? Vec2{kit::Spread(i, kInFirstRow, 190), 30}
                                        : Vec2{kit::Spread(i - kInFirstRow, std::size(stock) - kInFirstRow, 190), -95};
        kit::AddSlab(well, Colour::Night, at, {178, 112});
        kit::AddIcon(well, stock[i].first, at + Vec2{-38, 5}, 84);
        *stock[i].second = kit::AddLabel(well, "0", {.at = at + Vec2{44, 3}, .size = 42, .box = {74, 60}});
    }
}

// Builds one pack card for each row of the table. The purchase manager gets the card's graphic
// back through the handle in the same row.
void AddPacks(Node& page, QvShopPurchase& shop) {
    constexpr Vec2 kShelvesCentre{0, -56};
    // The rows must keep the order of kPackedBoosters, which gives the card at the same index its
    // control name. With one list reordered alone, a button would carry one booster's name and buy
    // another.
    const std::pair<void (QvShopPurchase::*)(), Handle<Node>*> shelves[] = {
        {&QvShopPurchase::BuyDecreaseBooster, &shop.decreaseBooster},
        {&QvShopPurchase::BuyLastRowBooster, &shop.lastRowBooster},
        {&QvShopPurchase::BuyPlusBallsBooster, &shop.plusBallBooster},
        {&QvShopPurchase::BuyColumnBooster, &shop.columnBooster}};
    for (int shelf = 0; shelf < std::ssize(shelves); ++shelf) {
        const auto [buy, graphic] = shelves[shelf];
        const PackCard card = AddPackCard(page, shelf, kShelvesCentre, kHalfWidth,
                                          fmt::format("store.{}", BoosterName(kPackedBoosters[shelf])),
                                          QvShopPurchase::kPackPrice, QvShopPurchase::kPackSize);
        card.buy.OnClick(shop, buy);
        *graphic = card.graphic;
    }
}

// Builds the tile of one skin with its three possible states, buy, use and in use, and returns the
// handles through which the skin setter can reach them.
QvShopSkinSetter::SkinsInfo AddSkinTile(Node& page, Vec2 at, QvBallChooser::BallSkins skin) {
    constexpr Vec2 kTileSize{320, 328}, kButtonAt{0, -98}, kButtonSize{272, 98};
    const std::string name(QvBallChooser::NameOf(skin));
    // The skin's name is the key here as well as part of the picture path and of both control
    // names, so renaming a skin touches the tuning data and the art too.
    const int price = Data::Load("tuning/store")["skinPrices"][name].IntIn(0, kLargestAmount);
    // Only the title differs for the main skin, which reads "Classic"; its price, picture and
    // control names still use the real name.
    std::string title = skin == QvBallChooser::BallSkins::main ? "classic" : name;
    title[0] = static_cast<char>(std::toupper(title[0]));

    Node& tile = kit::AddCard(page, at, kTileSize);
    kit::AddGlow(tile, kit::kCyan.WithAlpha(0.3f), {0, 72}, 230);
    kit::AddPart(tile, "ball", "skins/" + name, {0, 74}, {140, 140});
    tile.Add<Animator>("progression/skin");
    kit::AddLabel(tile, title, {.at = {0, -22}, .size = 36});

    kit::SlabButton& buy =
        kit::AddPriceButton(tile, "store.buy_" + name, price, {.at = kButtonAt, .size = kButtonSize});
    // The capture refers to the button itself and not to a local copy, so it holds after this
    // function returns, for as long as the button lives.
    buy.OnClick([&buy] { QvShopPurchase::Instance->PurchaseSkin(buy.node()); });
    kit::SlabButton& use = kit::AddButton(
        tile, "store.use_" + name, {.text = "Use", .at = kButtonAt, .size = kButtonSize, .colour = Colour::Blue});
    use.OnClick([skin] { QvBallChooser::Instance->ResetSceenChangeBall(skin); });
    // The outline covers the whole tile and is centred on it, so kButtonAt means the same place
    // inside it. The mark therefore lands where the buy and use buttons are, and the three would
    // cover one another if shown together.
    Node& inUse = kit::AddImage(tile, "ui/outline", {}, kTileSize, kit::Light(Colour::Teal)).node();
    kit::AddAmount(inUse, "icons/check", "In use", kButtonAt, 42, kit::Light(Colour::Teal));
    return {.skinName = skin,
            .skinButton = tile,
            .price = static_cast<float>(price),
            .inUseButton = inUse,
            .useButton = use.node(),
            .buyButton = buy.node(),
            .priceText = buy.label};
}

void AddSkins(Node& page, QvShopSkinSetter& tiles) {
    constexpr int kColumns = 3;
    auto& hops = page.Add<QvAnimationPicker>();
    for (int i = 0; i < std::ssize(QvBallChooser::kListOrder); ++i) {
        // The integer division picks the row: skin 4 goes to column 1 of row 1, at a height of 456
        // - 342 = 114.
        const Vec2 at{kit::Spread(i % kColumns, kColumns, 340), 456 - i / kColumns * 342};
        tiles.skinsInfo.push_back(AddSkinTile(page, at, QvBallChooser::kListOrder[i]));
        // Pushed in step with skinsInfo, so an index means the same skin in both lists. The
        // animator exists because AddSkinTile has just added it.
        hops.itemAnimatos.push_back(tiles.skinsInfo.back().skinButton->Get<Animator>());
    }
    // Refreshed whenever the page is shown, as a purchase or a change of ball may have altered the
    // states since the last visit.
    WhenShown(page, [&tiles] { tiles.SetSkinsInfo(); });
}

}  // namespace

void BuildStoreTab(MenuSlots& menu) {
    QvUIMainController& ui = menu.ui;
    Node& managers = menu.services.AddChild("Store");
    managers.Add<QvBallChooser>();
    auto& shop = managers.Add<QvShopPurchase>();
    // These three are taken from the controller now, so its popup text and both result menus have
    // to be set before this function runs.
    shop.notifText = ui.shopPopUpText;
    shop.notifSuccsMessage = ui.purchaseSucceedMenu;
    shop.notfFailMessage = ui.purchaseFailMenu;
    auto& social = menu.services.AddChild("SocialPage").Add<FacebookConnection>();
    social.FacebookPageLink = Services::Get().Config().socialPage;

    // The handle is filled before the offers are added, since the calls below reach the page
    // through it.
    ui.featureShop = menu.storePage.AddChild("offers");
    AddEndlessLivesOffer(*ui.featureShop);
    AddCalendarOffer(*ui.featureShop);
    AddVideoOffer(*ui.featureShop);
    AddSocialOffer(*ui.featureShop, social);
    AddInventory(*ui.featureShop, ui);
    ui.boosterShop = menu.storePage.AddChild("boosters");
    AddPacks(*ui.boosterShop, shop);
    ui.skinsShop = menu.storePage.AddChild("skins");
    AddSkins(*ui.skinsShop, managers.Add<QvShopSkinSetter>());

    const auto tabs = AddPageButtons(menu.storePage, 700, kPageWidth,
                                     {{"store.offers", "Offers", ui.featureShop},
                                      {"store.boosters", "Boosters", ui.boosterShop},
                                      {"store.skins", "Skins", ui.skinsShop}});
    // Index 1 is the boosters button, by the order of the list above; reordering the tabs means
    // changing it.
    AddBoosterShowcase(*tabs[1]->face, {156, 46}, 68);
}

}  // namespace sf
