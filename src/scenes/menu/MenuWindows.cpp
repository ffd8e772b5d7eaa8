/*
 * Builds the menu's own windows. A builder adds a window, gives its panel to the controller field
 * through which it is shown and hidden, and fills it with content placed from the panel's centre.
 * Labels that change during play are created empty and stored in the controller; buttons call the
 * controller, QvLifeManager or XmlLoader. BuildLives also creates the lives service, since its
 * window needs the tuned values. Callbacks hold references to the controller and to nodes, which
 * must therefore outlive the buttons.
 */
#include "scenes/menu/MenuWindows.h"

#include <string>
#include <string_view>
#include <utility>

#include "profile/XmlLoader.h"
#include "progression/lives/QvCountdownHelper.h"
#include "progression/lives/QvLifeManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Astronaut.h"
#include "ui/sound/QvSettingsInfo.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf {
namespace {

using Ui = QvUIMainController;

// The toggle hangs on the row and not on the window, so its full name is made here: "sound" in
// "settings" becomes "settings.sound". The caller connects the returned button and its on and off
// pictures.
kit::Toggle AddSwitchRow(const Window& window, std::string_view name, Sprite icon, std::string caption, float y) {
    Node& row = kit::AddWell(window, {0, y}, {700, 140});
    kit::AddIcon(row, icon, {-270, 0}, 84);
    kit::AddLabel(row, std::move(caption), {.at = {-200, 0}, .size = 52, .align = Align::Left});
    return kit::AddToggle(row, window.ControlName(name), {225, 0});
}

// Here the whole row is the button, unlike a switch row, where only the toggle at the right
// responds.
kit::SlabButton& AddLinkRow(const Window& window, std::string_view name, Sprite icon, std::string caption, float y) {
    return kit::AddButton(
        window, name,
        {.text = std::move(caption), .at = {0, y}, .size = {700, 120}, .colour = Colour::Blue, .icon = icon});
}

// Starts hidden and takes the same room as the message box's text, so only one of them should show
// at a time.
Node& AddNotice(const Window& window, Sprite picture, std::string text) {
    Node& notice = window.panel.AddChild("notice");
    kit::Sway(kit::AddIcon(notice, picture, {0, 125}, 190).node(), 4);
    kit::AddParagraph(notice, std::move(text), {0, -30}, {680, 110}, 48);
    notice.Hide();
    return notice;
}

// The sign is a child of the heart and sized from it: a heart of 200 gets a sign of 110, raised by
// 6.
void AddEndlessHeart(Node& parent, Vec2 at, float size) {
    Node& heart = kit::AddIcon(parent, "icons/heart", at, size).node();
    kit::AddIcon(heart, "icons/infinity", {0, size * 0.03f}, size * 0.55f);
}

QvLifeManager& AddLivesService(Node& services) {
    const Data tuning = Data::Load("tuning/lives");
    Node& service = services.AddChild("Lives");
    service.Add<QvCountdownHelper>();
    auto& lives = service.Add<QvLifeManager>();
    // Read before the window is built, because the window's text quotes the minutes.
    lives.maxLives = tuning["maxLives"].IntIn(1, 99);
    lives.minutesAfterGainLife = tuning["minutesPerLife"].Float();
    return lives;
}

/// Returns the label for the copy's date.
Label& AddSaveCard(const Window& window, std::string_view name, Sprite picture, std::string caption, float x,
                   void (XmlLoader::*choose)()) {
    Node& card = kit::AddWell(window, {x, -110}, {400, 560});
    kit::AddImage(card, picture, {0, 150});
    kit::AddLabel(card, std::move(caption), {.at = {0, 10}, .size = 48});
    // The loader is looked up on the click, not while building, so only the chosen method is
    // captured.
    kit::AddButton(card, window.ControlName(name), {.text = "Keep", .at = {0, -185}, .size = {320, 124}})
        .OnClick([choose] { (*XmlLoader::Instance.*choose)(); });
    return kit::AddLabel(card, "", {.at = {0, -58}, .size = 38, .colour = kit::kMuted});
}

}  // namespace

void BuildSettingsWindow(MenuSlots& menu, QvSettingsInfo& switches) {
    Ui& ui = menu.ui;
    // A height of 1140 leaves room from 470 down to -514. The first row spans 450 to 310 and the
    // quit button ends at -490, so another row means a taller window.
    const Window window = kit::AddWindow(menu.windows, "settings", {860, 1140}, {.title = "Settings"});
    ui.settingsMenu = window.panel;
    // The gear in the top bar calls the same method, which therefore both opens and closes the
    // window.
    kit::AddCloseButton(window).OnClick(ui, &Ui::MainToSettignsToggle);

    const kit::Toggle sound = AddSwitchRow(window, "sound", "icons/sound", "Sound", 380);
    sound.button.OnClick(ui, &Ui::SoundToggle);
    // The switches keep lists of icons, so this row is added to them and replaces nothing.
    switches.soundIconsOn.push_back(sound.on);
    switches.soundIconsOff.push_back(sound.off);

    const kit::Toggle music = AddSwitchRow(window, "music", "icons/music", "Music", 220);
    music.button.OnClick(ui, &Ui::MusicToggle);
    switches.musicIconsOn.push_back(music.on);
    switches.musicIconsOff.push_back(music.off);

    AddLinkRow(window, "language", "menu/globe", "Language", 50).OnClick(ui, &Ui::LanguagesNotAvailable);
    AddLinkRow(window, "privacy", "menu/shield", "Privacy policy", -95).OnClick(ui, &Ui::GoToPrivacyPolicy);
    AddLinkRow(window, "contact", "menu/mail", "Contact us", -240).OnClick(ui, &Ui::OpenContactUs);
    kit::AddButton(
        window, "quit",
        {.text = "Quit game", .at = {0, -430}, .size = {500, 120}, .colour = Colour::Red, .icon = "menu/power"})
        .OnClick(ui, &Ui::QuitFunction);
}

void BuildLives(MenuSlots& menu) {
    Ui& ui = menu.ui;
    QvLifeManager& lives = AddLivesService(menu.services);
    const Window window = kit::AddWindow(menu.windows, "lives", {860, 1200}, {.title = "Lives", .colour = Colour::Red});
    ui.livesWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &Ui::ToggleLivesWindow);

    kit::AddRays(window, {0, 330}, 520, kit::Light(Colour::Red));
    Node& heart = kit::Pulse(kit::AddImage(window, "menu/big_heart", {0, 330}).node());
    // A child of the heart, so that the count pulses with it.
    ui.livesAmountWindow = kit::AddLabel(heart, "", {.at = {0, 14}, .size = QvLifeManager::kCountTextSize});
    ui.livesAmountWindow->node().SetScale(1.4f);
    ui.livesCountdownWindow = kit::AddCounter(window, "icons/clock", {10, 110}, 320).label;
    // Both notes use these options and so lie on the same spot; the callback below shows one of
    // them. The two headings of the offer work the same way.
    const kit::LabelOptions note{.at = {0, 15}, .size = 38, .colour = kit::kMuted, .box = {740, 60}};
    // The sentence is put together once, so a later change to minutesAfterGainLife would not reach
    // it.
    Node& refill =
        kit::AddLabel(window, fmt::format("A life comes back every {} minutes.", lives.minutesAfterGainLife), note)
            .node();
    Node& endless = kit::AddLabel(window, "Play as much as you like until the clock runs out.", note).node();

    Node& offer = kit::AddWell(window, {0, -185}, {740, 250});
    AddEndlessHeart(offer, {-245, 0}, 200);
    const kit::LabelOptions heading{.at = {105, 72}, .size = 44, .box = {480, 60}};
    Node& buy = kit::AddLabel(offer, "Infinite for 3 hours", heading).node();
    // While they run, the same coins make infinite lives last longer.
    Node& extend = kit::AddLabel(offer, "3 more hours", heading).node();
    // Checks the state again and again instead of waiting for an event, so the texts also switch
    // back when the infinite time runs out. Ordinary lives show `refill` and `buy`, infinite ones
    // `endless` and `extend`. The captured nodes belong to this same window.
    window.panel.Add<EveryFrame>([&refill, &endless, &buy, &extend] {
        const bool infinite = QvLifeManager::Instance->isInfinite;
        refill.SetActive(!infinite);
        buy.SetActive(!infinite);
        endless.SetActive(infinite);
        extend.SetActive(infinite);
    });
    // Placed on the offer's well, not on the window, so the name is spelled out with ControlName.
    kit::AddPriceButton(offer, window.ControlName("infinite"), QvLifeManager::kInfinitePrice,
                        {.at = {105, -38}, .size = {420, 124}})
        .OnClick(lives, &QvLifeManager::Start3HoursInfinite);

    Button& advert = kit::AddButton(
        window, "advert",
        {.text = "Free life", .at = {0, -440}, .size = {740, 136}, .colour = Colour::Yellow, .icon = "icons/video"});
    // No click handler is given here; the button is handed over together with the place it stands
    // in.
    MakeRewardButton(advert.node(), Location::LifeWindow);
}

void BuildRateUsWindow(MenuSlots& menu) {
    constexpr int kStars = 5;
    Ui& ui = menu.ui;
    const Window window = kit::AddWindow(menu.windows, "rate", {860, 1100}, {.title = "Having fun?"});
    ui.rateUsWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &Ui::RateUsToggle);

    kit::AddRays(window, {0, 270}, 560);
    kit::Sway(kit::AddImage(window, "menu/happy_star", {0, 280}).node());
    // Plain pictures without handlers: pressing a star does nothing, and only the button below
    // leads on.
    for (int i = 0; i < kStars; ++i) kit::AddIcon(window, "icons/star", {kit::Spread(i, kStars, 116), 50}, 108);
    kit::AddParagraph(window, "Tell us what you think of Shatterfield!", {0, -90}, {680, 130}, 46);
    kit::AddAmount(kit::AddWell(window, {0, -232}, {560, 110}), "icons/heart", "+1 life", {});
    kit::AddButton(window, "rate", {.text = "Rate us", .at = {0, -400}, .size = {560, 140}})
        .OnClick(ui, &Ui::OnRateUsClick);
}

void BuildWelcomeBackWindow(MenuSlots& menu) {
    Ui& ui = menu.ui;
    // Allows from one minute to a whole day, 1440. The same value goes into the text and into the
    // gift, so the two agree.
    const int minutes = Data::Load("tuning/lives")["welcomeBackInfiniteMinutes"].IntIn(1, 24 * 60);
    const Window window = kit::AddWindow(menu.windows, "welcome", {860, 1180}, {.title = "Welcome back!"});
    ui.welcomeBackWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &Ui::ToggleWelcomeBack);

    kit::AddRays(window, {0, 250}, 620, kit::kCyan);
    AddAstronaut(window, {0, 255});
    kit::AddParagraph(window, "We missed you! Here is a gift to get you going again.", {0, -40}, {700, 130}, 46);
    Node& gift = kit::AddWell(window, {0, -220}, {700, 190});
    AddEndlessHeart(gift, {-230, 0}, 170);
    kit::AddParagraph(gift, fmt::format("Infinite lives for {} minutes", minutes), {90, 0}, {420, 150}, 48);
    // `minutes` is captured by value because it is a local that is gone by the time of the click;
    // the controller lives on and is taken by reference.
    kit::AddButton(window, "collect", {.text = "Collect", .at = {0, -440}, .size = {560, 140}}).OnClick([&ui, minutes] {
        QvUIAudioEffects::ASInstance->PlayUpgradeSuccess();
        QvLifeManager::Instance->AddInfinity(minutes);
        ui.ToggleWelcomeBack();
    });
}

void BuildMessageBox(MenuSlots& menu) {
    Ui& ui = menu.ui;
    // Has a canvas of its own, apart from the other windows, so that it can appear over whichever
    // of them is open.
    Node& canvas = ui.node().AddCanvas("MessageBox", CanvasOrder::kMessageBox);
    const Window window = kit::AddWindow(canvas, "message", {800, 640}, {.title = "Notice", .colour = Colour::Blue});
    ui.shopPopUpMenu = window.panel;
    // It has no dim layer, so a shadow lifts it off the window beneath.
    kit::AddImage(window, "menu/shadow").node().sortingOrder = CanvasOrder::kMessageBox - 1;
    ui.shopPopUpText = kit::AddParagraph(window, "", {0, -22}, {700, 170}, 48);
    // Hangs on the text's node, so hiding the text hides the picture too and leaves the room to
    // one of the notices.
    kit::Sway(kit::AddIcon(ui.shopPopUpText->node(), "menu/notice", {0, 162}, 150).node(), 4);
    ui.purchaseSucceedMenu = AddNotice(window, "menu/success", "Purchase complete!");
    ui.purchaseFailMenu = AddNotice(window, "menu/empty_purse", "Not enough coins");
    kit::AddButton(window, "close", {.text = "OK", .at = {0, -190}, .size = {380, 130}})
        .OnClick(ui, &Ui::CloseMessageBox);
}

void BuildSaveChoiceWindow(MenuSlots& menu) {
    Ui& ui = menu.ui;
    // Goes on the overlays, above the other windows. It has no close button: the two cards are the
    // only ways on that it offers.
    const Window window = kit::AddWindow(menu.overlays, "save", {940, 900}, {.title = "Choose a save", .shade = true});
    ui.saveWindow = window.panel;
    kit::AddParagraph(window, "There is a saved game in the cloud too. Which one do you want to keep?", {0, 265},
                      {820, 140}, 42);
    // Cards 400 wide at -215 and 215 span -415 to -15 and 15 to 415, leaving 30 between them. The
    // returned labels are empty until the dates are filled in.
    ui.cloudDate = AddSaveCard(window, "cloud", "menu/cloud", "Cloud", -215, &XmlLoader::SelectCloudSave);
    ui.localDate = AddSaveCard(window, "local", "menu/device", "This device", 215, &XmlLoader::SelectLocalSave);
}

}  // namespace sf
