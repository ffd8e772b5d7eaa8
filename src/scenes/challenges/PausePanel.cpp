/*
 * Builds a challenge's pause window and its information window, and connects both to
 * MinigameSettings. The buttons call methods of the settings, which in turn hold handles to the
 * panels, the restart button and the sound icons. Both windows take their picture from the
 * settings' type, so that has to be set before either is built.
 */
#include "challenges/framework/MinigameInfoController.h"
#include "challenges/framework/MinigameSettings.h"
#include "progression/lives/QvLifeManager.h"
#include "scenes/challenges/ChallengeLook.h"
#include "scenes/challenges/ChallengePanels.h"
#include "scenes/challenges/PauseMenu.h"
#include "scenes/kit/Kit.h"

namespace sf {

void BuildPausePanel(Node& canvas, MinigameSettings& settings) {
    // The life manager must exist by now. Infinite lives are checked once, here; without them, the
    // heart on the leave button goes on checking each frame. A coin challenge gets no restart row.
    const PauseMenu menu = AddPauseMenu(canvas, "pause",
                                        {.picture = LookOf(settings.Type).Picture(),
                                         .restartable = settings.Type != MinigameType::Coin,
                                         .leavingCostsLife = !QvLifeManager::Instance->isInfinite});
    menu.window.panel.Add<Animator>("challenges/panel");
    menu.close.OnClick(settings, &MinigameSettings::Continue);
    menu.resume.OnClick(settings, &MinigameSettings::Continue);
    menu.restart.OnClick(settings, &MinigameSettings::Restart);
    menu.leave.OnClick(settings, &MinigameSettings::BackToMainMenu);
    menu.sound.button.OnClick(settings, &MinigameSettings::ToggleSound);

    settings.SettingsPanel = menu.window.root;
    settings.restartButton = menu.restart.node();
    settings.soundOn = menu.sound.on;
    settings.soundOff = menu.sound.off;
}

void BuildInfoPanel(Node& canvas, MinigameSettings& settings) {
    const ChallengeLook look = LookOf(settings.Type);
    const Window window = kit::AddWindow(canvas, "info", {860, 980}, {.shade = true});
    kit::AddCloseButton(window).OnClick(settings, &MinigameSettings::CloseInfo);
    kit::Bob(kit::AddImage(kit::AddWell(window, {0, 190}, {720, 380}), look.Picture(), {}, {546, 338}).node(), 6);
    kit::AddButton(window, "ok", {.text = "Got it", .at = {0, window.Bottom() + 72}})
        .OnClick(settings, &MinigameSettings::CloseInfo);

    auto& panel = window.panel.Add<InfoPanelController>();
    // The title and the paragraph start without text; the panel controller holds them so that they
    // can be filled in.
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
