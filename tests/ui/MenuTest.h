#pragma once

#include <algorithm>

#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"

namespace sf {

class MenuTest : public PlayerTest {
protected:
    static QvUIMainController& ui() { return *QvUIMainController::Instance; }
    static QvGameResources& store() { return *QvGameResources::Instance; }
    static bool Shown(Handle<Node> panel) { return panel->Active(); }
    static bool Dimmed() { return ui().blackFade->node().Active(); }

    /// Lets the window animations end.
    void Settle() { game().Wait(0.5); }
    void Back() {
        Settle();
        game().Back();
        Settle();
    }
    /// Quits, and opens the stored settings for as long as the result lives.
    PrefsFile EditPrefs() {
        Quit();
        return PrefsFile(DataDir() + "/prefs.json");
    }
};

}  // namespace sf
