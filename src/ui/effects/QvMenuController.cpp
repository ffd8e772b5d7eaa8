/*
 * Shows the page being entered; the page being left is hidden directly for the settings, but only
 * sent an exit trigger for the levels.
 */
#include "ui/effects/QvMenuController.h"

#include "platform/Engine.h"

namespace sf {

void QvMenuController::SettignsMenuOn(Handle<Node> fromMenu) {
    settingsMenu->Show();
    if (fromMenu) fromMenu->Hide();
}

void QvMenuController::StartGamePlay(Handle<Node> fromMenu) {
    if (fromMenu) animatorUI->SetTrigger("mainExit");
    levelMenu->Show();
    animatorUI->SetTrigger("levelEnter");
}

}  // namespace sf
