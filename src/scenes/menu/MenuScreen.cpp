/*
 * Builds the menu's fixed frame and returns the slots that the features fill. BuildMenuScreen
 * makes a hidden page for each tab, then the map and the bars, then the sheets for dimming,
 * blocking and loading on canvases of their own. On the way it stores nodes, images and labels in
 * QvUIMainController, which the buttons call back into when clicked. Pages, tab buttons and the
 * controller's menuIcons share one index, the tab's place in kTabs. AddMapButton is for features
 * that add their round button once the slots exist.
 */
#include "scenes/menu/MenuScreen.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "progression/lives/QvLifeManager.h"
#include "progression/shop/QvShopIconPulse.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf {
namespace {

using Ui = QvUIMainController;

/// Low in the top bar, to leave a line for the player's name.
constexpr float kCountersY = -18;

struct TabLook {
    const char* name;
    const char* caption;
    const char* icon;
};
// The order is the tab's index, so it must agree with Ui::kStoreTab, Ui::kLevelTab and the other
// tab constants.
constexpr std::array<TabLook, 5> kTabs{{
    {"store", "Store", "menu/stall"},
    {"levels", "Levels", "icons/planet"},
    {"duel", "Duel", "icons/paddles"},
    {"challenges", "Challenges", "icons/trophy"},
    {"event", "Event", "icons/alien"},
}};

// Spans the canvas from side to side and is a pointer target itself, so that a press on the strip
// is not meant for what lies behind.
Image& AddStrip(Node& parent, Sprite sprite, float y, float height) {
    Image& strip = kit::AddImage(parent, sprite, {0, y}, {kCanvasSize.x, height});
    strip.fit = Image::Fit::Stretch;
    strip.node().Add<PointerTarget>();
    return strip;
}

// The stall stays, so that the tab always reads as a store; only the ware on its counter changes.
void AddWares(Node& stall) {
    // Starts with the first picture of the list that the pulse goes through.
    Image& ware = kit::AddIcon(stall, "icons/coin", {0, -11}, 56);
    auto& pulse = ware.node().Add<QvShopIconPulse>();
    pulse.shopIcon = ware;
    pulse.shopIcons = {"icons/coin", "boosters/decrease", "skins/burger", "boosters/column", "skins/owl"};
}

// Needs the menuIcons entries to exist already, one for each tab: it only fills in their
// background and icon.
void BuildTabBar(Node& screen, Ui& ui) {
    constexpr float kTabWidth = 214;
    // Centred on -860 and 200 high, the bar covers -960 to -760, where kPageArea begins.
    Node& bar = AddStrip(screen, "menu/tab_bar", -860, 200).node();
    ui.menuBar = bar;
    // The colours tint a tab's background: clear white hides it, full white shows the picture as
    // it is. All tabs start with the clear one.
    ui.regular = kit::kWhite.WithAlpha(0);
    ui.selected = kit::kWhite;

    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        const TabLook& look = kTabs[tab];
        const Vec2 at{kit::Spread(tab, kTabs.size(), kTabWidth), 0};
        Ui::MenuIcons& entry = ui.menuIcons[tab];
        entry.buttonBg = kit::AddImage(bar, "menu/tab_open", at + Vec2{0, 20}, {208, 240}, ui.regular);
        entry.buttonBg->fit = Image::Fit::Stretch;

        kit::SlabButton& button = kit::AddBareButton(bar, fmt::format("tab.{}", look.name), at, {kTabWidth, 200});
        // The button's own sound is off, as the swoosh takes its place.
        button.silent = true;
        button.OnClick([] { QvUIAudioEffects::ASInstance->PlayMenuSwoosh(); });
        button.OnClick(ui, &Ui::TurnOnMenu, tab);
        // A holder for the picture, so that whatever moves or scales it carries the picture and
        // the store's wares along.
        entry.icon = button.face->AddChild("icon", {0, 26});
        Image& icon = kit::AddIcon(*entry.icon, look.icon, {}, 116);
        kit::AddLabel(*button.face, look.caption, {.at = {0, -62}, .size = 34, .box = {196, 50}});
        if (tab == Ui::kStoreTab) AddWares(icon.node());
    }
}

// The counter sits on the button's face, and its label and image go back to the caller, who gives
// them to the controller.
kit::Labelled AddCounterButton(Node& bar, std::string name, Sprite icon, float x, float width,
                               std::function<void()> action) {
    kit::SlabButton& button = kit::AddBareButton(bar, std::move(name), {x, kCountersY}, {width, 120});
    button.OnClick(std::move(action));
    return kit::AddCounter(*button.face, icon, {}, width);
}

/// Returns the place for the player's card.
Node& BuildTopBar(Node& screen, Ui& ui) {
    // Covers 778 to 960, meeting the upper edge of kPageArea at 780.
    Node& bar = AddStrip(screen, "menu/top_bar", 869, 182).node();

    const kit::Labelled lives =
        AddCounterButton(bar, "top.lives", "icons/heart", -205, 270, [&ui] { ui.ToggleLivesWindow(); });
    ui.livesCountdownMain = lives.label;
    // Uses the same text size as the big count in the lives window and is fitted by the node's
    // scale instead, so one size serves both labels.
    ui.livesAmountMain = kit::AddLabel(lives.image.node(), "", {.at = {0, 3}, .size = QvLifeManager::kCountTextSize});
    ui.livesAmountMain->node().SetScale(0.44f);

    ui.heartsMainMenu =
        AddCounterButton(bar, "top.coins", "icons/coin", 82, 220, [&ui] { ui.TurnOnMenu(Ui::kStoreTab); }).label;
    ui.starsMainMenu = kit::AddCounter(bar, "icons/star", {316, kCountersY}, 164).label;

    // Groups the gear and the player's card so that the controller can hide them together.
    Node& menuOnly = bar.AddChild("menuOnly");
    ui.gameShopHide = menuOnly;
    kit::AddIconButton(menuOnly, "top.settings", "icons/gear", {470, 0}, Colour::Night, 104)
        .OnClick(ui, &Ui::MainToSettignsToggle);

    // Stands exactly where the gear does, so only one of the two should show at a time; this one
    // starts hidden.
    ui.gameShopX = kit::AddCloseButton(bar, "store.close", {470, 0}).OnClick(ui, &Ui::MainToShopToggle).node();
    ui.gameShopX->Hide();
    return menuOnly.AddChild("card", {-455, 4}, {130, 130});
}

// Each sheet has its own canvas, whose order places it among the layers, and takes presses only
// while it is shown.
Node& AddHiddenSheet(Ui& ui, std::string name, int order) {
    Node& sheet = ui.node().AddCanvas(std::move(name), order);
    sheet.Add<PointerTarget>();
    sheet.Hide();
    return sheet;
}

void BuildLoadingCover(Ui& ui) {
    Node& cover = AddHiddenSheet(ui, "LoadingCover", CanvasOrder::kLoadingCover);
    kit::AddSky(cover);
    kit::Sway(kit::AddIcon(cover, "icons/planet", {}, 200).node(), 12, 0.8f);
    ui.shortLoading = cover;
}

}  // namespace

MenuSlots BuildMenuScreen(QvUIMainController& ui, Node& services) {
    Node& screen = AddHiddenSheet(ui, "MenuScreen", CanvasOrder::kMenuScreen);
    kit::AddSky(screen).sortingOrder = CanvasOrder::kMenuSky;
    Node& content = screen.AddChild("content", {}, kCanvasSize);
    ui.levelWindow = content;
    for (const TabLook& tab : kTabs) {
        Node& page = content.AddChild(tab.name, {}, kCanvasSize);
        page.Hide();
        // Background and icon stay empty until BuildTabBar sets them.
        ui.menuIcons.push_back({page, {}, {}});
    }
    // Looks pages up by tab index, so it is of use only after the loop above has made them.
    const auto page = [&ui](int tab) -> Node& { return *ui.menuIcons[tab].menuCanvas; };

    // Map, fade and overlay are added in this order so that the overlay comes last, over both.
    BuildLevelMap(page(Ui::kLevelTab), ui, services);
    AddStrip(page(Ui::kLevelTab), "map/fade", 660, 240);
    Node& mapOverlay = page(Ui::kLevelTab).AddChild("overlay", {}, kCanvasSize);
    Node& profileCard = BuildTopBar(content, ui);
    BuildTabBar(content, ui);

    Node& dimLayer = AddHiddenSheet(ui, "DimLayer", CanvasOrder::kDimLayer);
    // Lets the dimming reach past the canvas, into the bars at the edges of the display.
    dimLayer.fillsLetterbox = true;
    ui.blackFade = dimLayer.Add<Image>();
    ui.clickBlockCanvas = AddHiddenSheet(ui, "ClickBlocker", CanvasOrder::kClickBlocker);
    BuildLoadingCover(ui);

    // The last two canvases are left active, since a window hides itself until it is opened.
    return {
        .ui = ui,
        .services = services,
        .storePage = page(Ui::kStoreTab),
        .duelPage = page(Ui::kDuelTab),
        .challengePage = page(Ui::kChallengeTab),
        .eventPage = page(Ui::kEventTab),
        .mapOverlay = mapOverlay,
        .profileCard = profileCard,
        .windows = ui.node().AddCanvas("Windows", CanvasOrder::kMenuWindows),
        .overlays = ui.node().AddCanvas("Overlays", CanvasOrder::kMenuOverlays),
    };
}

MapButton AddMapButton(MenuSlots& menu, MapSlot slot, std::string name, Sprite icon, std::string caption) {
    // Counts on Ranks being the last value: 5 + 1 = 6 places. A slot added after it must be named
    // here instead.
    constexpr int kSlots = static_cast<int>(MapSlot::Ranks) + 1;
    // With 174 from one centre to the next, buttons 156 wide leave gaps of 18.
    const Vec2 at{kit::Spread(static_cast<int>(slot), kSlots, 174), 688};
    kit::SlabButton& button = kit::AddBareButton(menu.mapOverlay, std::move(name), at, {156, 160});
    kit::AddIcon(*button.face, "ui/medallion", {0, 6}, 132);
    Image& picture = kit::AddIcon(*button.face, icon, {0, 12}, 96);
    return {button.node(), button, picture, kit::AddTag(*button.face, std::move(caption), {0, -62}, 156).label};
}

}  // namespace sf
