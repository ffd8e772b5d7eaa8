/*
 * Assembles what lasts the whole run. The objects go under Scenes::RunLongRoot() and not under the
 * scene's own root, which is why that parameter is unused. BuildMenuScreen comes before the
 * features because they put their objects into the slots it returns.
 */
#include "scenes/menu/MainScene.h"

#include "scenes/CanvasOrder.h"
#include "scenes/adverts/AdvertObjects.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/flyer/CoinFlyer.h"
#include "scenes/kit/Widgets.h"
#include "scenes/menu/MenuScreen.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/progression/Progression.h"
#include "scenes/sound/SoundObjects.h"
#include "ui/effects/QvScreenEffects.h"

namespace sf {

void BuildMainScene(Node& /*root*/) {
    // Comes first because the settings window later adds its icons to these switches.
    QvSettingsInfo& switches = BuildSound();
    Node& services = Scenes::RunLongRoot().AddChild("Services");
    auto& ui = Scenes::RunLongRoot().AddChild("MainInterface").Add<QvUIMainController>();
    // The slots hold references to `ui` and `services`, so both must exist by now.
    MenuSlots menu = BuildMenuScreen(ui, services);

    // The profile and the services
    BuildProfileObjects(services);

    // The menu's own windows
    menu.overlays.Add<QvScreenEffects>();
    BuildMessageBox(menu);
    BuildSettingsWindow(menu, switches);
    BuildLives(menu);
    BuildRateUsWindow(menu);
    BuildWelcomeBackWindow(menu);
    BuildSaveChoiceWindow(menu);

    BuildProgression(menu);

    // The challenges
    BuildChallengeTab(menu);

    // The duel and the coin flyer
    BuildDuelTab(menu);
    BuildCoinFlyer(menu);

    // Adverts and reminders
    BuildAdverts(services);
    BuildReminders(services);
}

void BuildSkinChangeScene(Node& root) {
    kit::AddSky(root);
}

}  // namespace sf
