// The packs of five, on the store's booster page and in the window beside the booster bar.

#include <fmt/format.h>

#include "playfield/QvGrid.h"
#include "playfield/boosters/BoosterSlot.h"
#include "playfield/boosters/QvBoosterPurchase.h"
#include "scenes/boosters/BoosterScene.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/progression/Pieces.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

// Texts are found by shelf number, not by kind, so a new order of the shelves must be made here
// and in kWindowBuys too.
struct PackText {
    const char* title;
    const char* effect;
};

// In the order of `kPackedBoosters`.
constexpr PackText kPackTexts[] = {{"Bombs", "Halve every brick"},
                                   {"Saucers", "Sweep the lowest row"},
                                   {"Extra balls", "Fire a longer volley"},
                                   {"Rockets", "Clear a whole column"}};

constexpr float kCardHeight = 664;
constexpr float kShelfGap = 24;
constexpr float kWindowCardWidth = 450;
// The cards take 2 * 450 + 24 = 924 of the width, and 76 more leaves 38 on either side: 1000 in
// all. The height is 2 * 664 + 24 + 190 = 1542, with the title's room in the 190.
constexpr Vec2 kWindowSize{2 * kWindowCardWidth + kShelfGap + 76, 2 * kCardHeight + kShelfGap + 190};

// In shelf order; BuildPackWindow wires the buy buttons by index.
constexpr void (QvBoosterPurchase::*kWindowBuys[])() = {
    &QvBoosterPurchase::BuyDecreaseBooster, &QvBoosterPurchase::BuyLastRowBooster,
    &QvBoosterPurchase::BuyPlusBallsBooster, &QvBoosterPurchase::BuyColumnBooster};

}  // namespace

// Leaves the buy button without an action: the caller wires it through the returned card, so that
// the store and the window can each sell in their own way.
PackCard AddPackCard(Node& parent, int shelf, Vec2 centre, float width, std::string control, int price, int count) {
    const BoosterKind kind = kPackedBoosters[shelf];
    const Colour colour = BoosterColour(kind);
    const Vec2 pitch{width + kShelfGap, kCardHeight + kShelfGap};
    // Two cards to a row, counted from the top left. At a width of 450 the pitch is 474 by 688, so
    // shelf 2 lands at centre + {-237, -344}. The division shelf / 2 must stay a whole-number one,
    // or the rows would slant.
    const Vec2 at = centre + Vec2{(shelf % 2 - 0.5f) * pitch.x, (0.5f - static_cast<float>(shelf / 2)) * pitch.y};

    Node& card = kit::AddCard(parent, at, {width, kCardHeight});
    kit::AddLabel(card, kPackTexts[shelf].title, {.at = {0, 272}, .size = 52});
    kit::AddRays(card, {0, 100}, 380, kit::Light(colour));

    Node& graphic = card.AddChild("pack", {0, 75});
    const Sprite icon = BoosterIcon(kind);
    // The side icons lean by 18 degrees in opposite directions, -1 giving 18 and 1 giving -18.
    for (const int side : {-1, 1}) kit::AddIcon(graphic, icon, {side * 78, 20}, 125).node().SetRotation(side * -18.0f);
    kit::Bob(kit::AddIcon(graphic, icon, {0, 62}, 170).node(), 5);
    kit::AddImage(graphic, fmt::format("store/pack_{}", kit::NameOf(colour)), {0, -55}, {300, 132});
    kit::AddLabel(graphic, fmt::format("x{}", count), {.at = {0, -72}, .size = 64});

    kit::AddParagraph(card, kPackTexts[shelf].effect, {0, -90}, {width - 40, 56}, 34);
    Label& owned = kit::AddLabel(card, "", {.at = {0, -142}, .size = 32, .colour = kit::kMuted, .edge = false});
    // Refreshed while the card is shown, so the stock is up to date after a purchase. `kind` is
    // captured by value because it is a local.
    WhileShown(card, [&owned, kind] { owned.text = fmt::format("You have {}", BoosterSlot::Of(kind).Stock()); });
    kit::SlabButton& buy =
        kit::AddPriceButton(card, std::move(control), price, {.at = {0, -240}, .size = {width - 88, 120}});
    return {graphic, buy};
}

void BuildPackWindow(FieldSlots& field) {
    // Dereferenced at once, so the UI controller must exist before this window is built.
    QvUIMainController& ui = *QvUIMainController::Instance;
    const Window window =
        kit::AddWindow(field.windows, "packs", kWindowSize, {.title = "Booster packs", .at = {0, -40}});
    ui.packsWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &QvUIMainController::ContinueGameplay);

    auto& shop = window.panel.Add<QvBoosterPurchase>();
    // 771 - 664 - 12 - 38 = 57, so the grid's middle lies at -57. The lower cards then end at -57
    // - 344 - 332 = -733, which is 38 above the window's edge, like the margin at the sides.
    const Vec2 centre{0, -(kWindowSize.y / 2 - kCardHeight - kShelfGap / 2 - 38)};
    for (int shelf = 0; shelf < std::ssize(kPackedBoosters); ++shelf) {
        const std::string control = window.ControlName(BoosterName(kPackedBoosters[shelf]));
        AddPackCard(window.panel, shelf, centre, kWindowCardWidth, control, QvBoosterPurchase::kPackPrice,
                    QvBoosterPurchase::kPackSize)
            .buy.OnClick(shop, kWindowBuys[shelf]);
    }
}

}  // namespace sf
