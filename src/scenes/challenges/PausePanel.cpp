#include "challenges/framework/MinigameInfoController.h"
#include "challenges/framework/MinigameSettings.h"
#include "progression/lives/QvLifeManager.h"
#include "scenes/challenges/ChallengeLook.h"
#include "scenes/challenges/ChallengePanels.h"
#include "scenes/kit/Kit.h"

namespace sf {

void BuildPausePanel(Node& canvas, MinigameSettings& settings) {
    constexpr Vec2 kButton{600, 136};
    const bool restartable = settings.Type != MinigameType::Coin;
    const Window window =
        kit::AddWindow(canvas, "pause", {780, restartable ? 824 : 664}, {.title = "Paused", .shade = true});
    settings.SettingsPanel = window.root;
    window.panel.Add<Animator>("challenges/panel");
    kit::AddCloseButton(window).OnClick(settings, &MinigameSettings::Continue);

    const kit::Toggle sound =
        kit::AddIconToggle(window, window.ControlName("sound"), "icons/sound", {0, window.Top() - 88});
    sound.button.OnClick(settings, &MinigameSettings::ToggleSound);
    settings.soundOn = sound.on;
    settings.soundOff = sound.off;

    kit::AddButton(window, "continue",
                   {.text = "Continue", .at = {0, window.Top() - 276}, .size = kButton, .icon = "icons/play"})
        .OnClick(settings, &MinigameSettings::Continue);
    settings.restartButton = kit::AddButton(window, "restart",
                                            {.text = "Restart",
                                             .at = {0, window.Bottom() + 232},
                                             .size = kButton,
                                             .colour = Colour::Blue,
                                             .icon = "icons/restart"})
                                 .OnClick(settings, &MinigameSettings::Restart)
                                 .node();

    auto& leave = kit::AddButton(window, "home",
                                 {.text = "Leave",
                                  .at = {0, window.Bottom() + 72},
                                  .size = kButton,
                                  .colour = Colour::Red,
                                  .icon = "icons/home"});
    leave.OnClick(settings, &MinigameSettings::BackToMainMenu);
    if (QvLifeManager::Instance->isInfinite) return;
    const kit::Labelled cost = kit::AddCounter(*leave.face, "icons/heart", {268, 56}, 130, "-1");
    cost.node.SetScale(0.9f);
}

void BuildInfoPanel(Node& canvas, MinigameSettings& settings) {
    const ChallengeLook look = LookOf(settings.Type);
    const Window window = kit::AddWindow(canvas, "info", {860, 980}, {.shade = true});
    kit::AddCloseButton(window).OnClick(settings, &MinigameSettings::CloseInfo);
    kit::Bob(kit::AddImage(kit::AddWell(window, {0, 190}, {720, 380}), look.Picture(), {}, {546, 338}).node(), 6);
    kit::AddButton(window, "ok", {.text = "Got it", .at = {0, window.Bottom() + 72}})
        .OnClick(settings, &MinigameSettings::CloseInfo);

    auto& panel = window.panel.Add<InfoPanelController>();
    panel.gameName = window.title;
    panel.gameInfo = kit::AddParagraph(window, "", {0, -140}, {720, 230}, 44);
    panel.anim = window.panel.Add<Animator>("challenges/panel");

    auto& opener = settings.node().Add<MinigameInfoController>();
    opener.type = settings.Type;
    opener.dimm = window.root;
    opener.panelController = panel;
    settings.InfoPanel = opener;
}

}  // namespace sf
