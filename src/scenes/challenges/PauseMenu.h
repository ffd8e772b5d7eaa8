#pragma once

#include <string>

#include "scenes/kit/Window.h"

namespace sf {

struct PauseMenuOptions {
    /// Of the game that is paused.
    Sprite picture;
    bool restartable = true;
    bool leavingCostsLife = false;
};

/// The pause window of the duel and of the challenges, with no rule bound to it yet.
struct PauseMenu {
    Window window;
    Button& close;
    Button& resume;
    Button& restart;
    Button& leave;
    kit::Toggle sound;
};

/// The heart marked "-1" on a button that costs a life, shown while it would take one.
void AddLifePrice(kit::SlabButton& button);

PauseMenu AddPauseMenu(Node& canvas, std::string name, const PauseMenuOptions& options);

}  // namespace sf
