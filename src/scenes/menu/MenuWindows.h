#pragma once

#include "scenes/menu/MenuSlots.h"

namespace sf {

class QvSettingsInfo;

void BuildSettingsWindow(MenuSlots& menu, QvSettingsInfo& switches);
/// The lives, their countdown and their window.
void BuildLives(MenuSlots& menu);
void BuildRateUsWindow(MenuSlots& menu);
void BuildWelcomeBackWindow(MenuSlots& menu);
void BuildMessageBox(MenuSlots& menu);
/// Asks whether to keep the cloud's copy of the profile or this device's.
void BuildSaveChoiceWindow(MenuSlots& menu);

}  // namespace sf
