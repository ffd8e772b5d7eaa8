/*
 * Builds the coin saucer's three parts: the map button with the saucer that circles it, the window
 * that explains it, and the showcase that pays the coins. QvCoinUFOMove gets the stops, the
 * countdown and the saucer, and QvGetCoinShowcase gets the pieces of the payout. The menu's
 * controller links them, as it receives the clicks and keeps the window and the showcase. The
 * saucer, the countdown and the showcase start hidden.
 */
#include "scenes/flyer/CoinFlyer.h"

#include "challenges/flyer/QvCoinUFOMove.h"
#include "challenges/flyer/QvGetCoinShowcase.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuSlots.h"

namespace sf {
namespace {

// The picture hangs under a spinner node of its own, so the animation can turn it without touching
// the caller's node.
Node& AddSpinningCoin(Node& parent, Vec2 at, float size) {
    Node& spinner = parent.AddChild("spinner", at);
    kit::AddIcon(spinner, "icons/coin", {}, size);
    spinner.Add<Animator>("flyer/coin");
    return spinner;
}

/// A saucer with a coin in its beam, about 200 pixels each way.
Node& AddSaucer(Node& parent, Vec2 at) {
    Node& saucer = kit::Sway(parent.AddChild("saucer", at), 5);
    kit::AddImage(saucer, "flyer/beam", {0, -58});
    AddSpinningCoin(saucer, {0, -66}, 60);
    kit::AddImage(saucer, "flyer/saucer", {0, 40});
    return saucer;
}

void BuildFlyer(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/coin_flyer");
    const MapButton away = AddMapButton(menu, MapSlot::Coins, "map.coinsaway", "icons/ufo", "");
    away.node.Hide();
    // Hours, minutes and seconds need more room than the other captions.
    away.caption.node().size.x = 178;
    // The parent grows along with the caption: 186 against 178 leaves 4 pixels on either side.
    away.caption.node().Parent()->size.x = 186;
    away.button.OnClick(menu.ui, &QvUIMainController::UfoPopUpToggle);

    auto& flyer = menu.mapOverlay.AddChild("CoinFlyer").Add<QvCoinUFOMove>();
    flyer.unlockAtLevel = tuning["unlockAtLevel"].Int();
    flyer.moveSpeed = tuning["moveSpeed"].IntIn(1, 20);
    flyer.countdown = away.node;
    flyer.countdownText = away.caption;
    // It keeps to the air around its own slot, where it covers no level.
    constexpr Vec2 kOrbit{20, 26};
    // Steps of 30 below 360 give 12 stops; 360 itself would repeat the first. Their centre lies 14
    // under the slot, so heights run from -40 to 12 around it.
    for (float degrees = 0; degrees < 360; degrees += 30) {
        flyer.stops.push_back(away.node.Position() + Vec2::FromAngle(degrees) * kOrbit - Vec2{0, 14});
    }

    kit::SlabButton& ufo = kit::AddBareButton(flyer.node(), "map.coins", flyer.stops[0], {160, 160});
    ufo.OnClick(menu.ui, &QvUIMainController::StartCoin);
    kit::AddGlow(*ufo.face, kit::kGold.WithAlpha(0.5f), {}, 260);
    // A saucer of about 200 pixels becomes 160, the size of its button.
    AddSaucer(*ufo.face, {}).SetScale(0.8f);
    flyer.ufo = ufo.node();
    // Hides the saucer alone; the flyer's node stays active, so its script can still run and bring
    // the saucer back.
    flyer.ufo->Hide();
}

void BuildAnnouncement(MenuSlots& menu) {
    const Window window = kit::AddWindow(menu.windows, "ufo", {860, 980}, {.title = "Coin Saucer"});
    menu.ui.ufoPopUp = window.panel;
    kit::AddRays(window, {0, 170}, 600);
    kit::Bob(AddSaucer(window, {0, 170})).SetScale(1.8f);
    kit::AddParticles(window, kit::Twinkle({600, 360}), {0, 170});
    kit::AddParagraph(window,
                      "Once a day this saucer visits the map. Tap it and collect all the coins you can in one shot!",
                      {0, -150}, {720, 210}, 42);
    kit::AddButton(window, "ok", {.text = "Great!", .at = {0, -355}})
        .OnClick(menu.ui, &QvUIMainController::UfoPopUpToggle);
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::UfoPopUpToggle);
}

void BuildShowcase(MenuSlots& menu) {
    Node& node = menu.overlays.AddChild("CoinShowcase");
    // Hidden before the component is added, so the showcase starts out inactive.
    node.Hide();
    auto& showcase = node.Add<QvGetCoinShowcase>();
    // Dark enough that the amount is not lost among the map's numbers.
    Node& holder = kit::AddShade(node, 0.88f).node();
    showcase.canvasHolder = holder;
    showcase.coinCanvasGroup = holder.Add<CanvasGroup>();
    showcase.glow = kit::AddRays(holder, {}, 1100);
    // Hung on the rays, so that the two are shown and hidden together.
    kit::AddParticles(*showcase.glow, kit::Twinkle({700, 700}));
    showcase.spineCoin = AddSpinningCoin(holder, {}, 380);

    // The four stand at one point, with their pictures spread into a heap.
    const auto addCoin = [&](Vec2 offset) {
        Node& coin = holder.AddChild("flying coin");
        kit::AddIcon(coin, "icons/coin", offset, 200);
        return Handle(coin);
    };
    showcase.coin = addCoin({0, 90});
    showcase.coin2 = addCoin({-110, 0});
    showcase.coin3 = addCoin({110, 0});
    showcase.coin4 = addCoin({0, -70});
    showcase.textAmount = kit::AddLabel(holder, "", {.at = {0, -300}, .size = 170, .colour = kit::kGold});
    // This animator goes on the menu's own node, not on the showcase, so heartsMainMenu must be
    // set before this runs.
    showcase.coinAnimator = menu.ui.heartsMainMenu->node().Add<Animator>("flyer/counter");

    // It is inactive until it is needed, so it cannot register itself.
    QvGetCoinShowcase::Instance = menu.ui.coinShowcaseScript = showcase;
    menu.ui.newCoinsToGive = QvGetCoinShowcase::StoredPending();
}

}  // namespace

void BuildCoinFlyer(MenuSlots& menu) {
    BuildFlyer(menu);
    BuildAnnouncement(menu);
    BuildShowcase(menu);
}

}  // namespace sf
