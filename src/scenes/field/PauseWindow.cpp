/*
 * Builds the pause window: the purse, three main buttons, and the sound and music switches behind
 * a gear. Clicks go to QvUIMainController, except leaving, which goes to QvBricksUI, and the gear,
 * which acts on its own. The controller, the resources and the settings must exist beforehand, as
 * their instances are dereferenced while building.
 */
#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "profile/QvGameResources.h"
#include "scenes/challenges/PauseMenu.h"
#include "scenes/field/FieldParts.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {
namespace {

constexpr Vec2 kButtonSize{620, 136};

void AddPurse(Node& panel, QvUIMainController& ui) {
    const auto add = [&panel](int place, Sprite icon, std::string text) -> Label& {
        return kit::AddCounter(panel, icon, {kit::Spread(place, 3, 250) + 10, 290}, 200, std::move(text)).label;
    };
    const QvGameResources& resources = *QvGameResources::Instance;
    // The lives text is copied from the main menu's label, so that label has to be built first.
    // All three texts are as of the build, and later changes need the handles kept in `ui`.
    ui.livesPauseHud = add(0, "icons/heart", ui.livesAmountMain->text);
    ui.coinsPauseHud = add(1, "icons/coin", std::to_string(resources.Coins()));
    ui.StarsPauseHud = add(2, "icons/star", std::to_string(resources.Stars()));
}

Button& AddLifeButton(const Window& window, std::string_view name, std::string text, Sprite icon, Colour colour,
                      float y) {
    auto& button = kit::AddButton(
        window, name, {.text = std::move(text), .at = {0, y}, .size = kButtonSize, .colour = colour, .icon = icon});
    AddLifePrice(button);
    return button;
}

void AddSoundSwitches(const Window& window, QvUIMainController& ui) {
    constexpr float kY = -355;
    Node& switches = window.panel.AddChild("Switches", {0, kY});
    // The gear and the switches share one row. Each is 120 wide, so the gear covers -60 to 60 and
    // the sound switch -230 to -110, leaving a gap of 50.
    const kit::Toggle sound = kit::AddIconToggle(switches, window.ControlName("sound"), "icons/sound", {-170, 0}, 120);
    const kit::Toggle music = kit::AddIconToggle(switches, window.ControlName("music"), "icons/music", {170, 0}, 120);
    sound.button.OnClick(ui, &QvUIMainController::SoundToggle);
    music.button.OnClick(ui, &QvUIMainController::MusicToggle);

    QvSettingsInfo& settings = *QvSettingsInfo::Instance;
    // The icons join the lists before the two calls below, so that those calls can reach them too.
    settings.soundIconsOn.push_back(sound.on);
    settings.soundIconsOff.push_back(sound.off);
    settings.musicIconsOn.push_back(music.on);
    settings.musicIconsOff.push_back(music.off);
    settings.TurnOnSoundIcons();
    settings.TurnOnMusicIcons();

    ui.gSettignsPopUp = switches;
    switches.Hide();
    // The switches start hidden, so the first press opens them and the next one closes them.
    kit::AddIconButton(window, "settings", "icons/gear", {0, kY}, Colour::Night, 120)
        .OnClick([popUp = Handle(switches)] { popUp->SetActive(!popUp->ActiveSelf()); });
}

}  // namespace

void BuildPauseWindow(FieldSlots& field) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    const Window window = kit::AddWindow(field.windows, "pause", {860, 920}, {.title = "Paused"});
    ui.gSettingsMenu = window.panel;

    AddPurse(window, ui);
    kit::AddButton(window, "resume", {.text = "Resume", .at = {0, 140}, .size = kButtonSize, .icon = "icons/play"})
        .OnClick(ui, &QvUIMainController::ContinueGameplay);
    AddLifeButton(window, "restart", "Restart", "icons/restart", Colour::Blue, -25)
        .OnClick(ui, &QvUIMainController::RestartLevel);
    AddLifeButton(window, "leave", "Leave", "icons/home", Colour::Purple, -190)
        .OnClick(field.panel, &QvBricksUI::FromSettingsToMainToggle);
    AddSoundSwitches(window, ui);
    kit::AddCloseButton(window).OnClick(ui, &QvUIMainController::ContinueGameplay);
}

}  // namespace sf
