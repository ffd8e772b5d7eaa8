/*
 * Builds a pause window with a picture, a column of buttons, a sound toggle and a close button. It
 * returns references to the controls, and callers bind their own actions to them. The price of a
 * life is a heart on a button, which rechecks each frame whether a life would be taken.
 */
#include "scenes/challenges/PauseMenu.h"

#include <utility>

#include "progression/lives/QvLifeManager.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr Vec2 kButtonSize{620, 136};
constexpr float kRowStep = 162;

}  // namespace

void AddLifePrice(kit::SlabButton& button) {
    Node& heart = kit::AddIcon(*button.face, "icons/heart", {button.node().size.x / 2 - 20, 40}, 104).node();
    kit::AddLabel(heart, "-1", {.at = {0, 4}, .size = 38});
    // Infinite lives take none, and nor does a count that is already at 0.
    button.face->Add<EveryFrame>([&heart] { heart.SetActive(QvLifeManager::Instance->HasLifeToLose()); });
}

PauseMenu AddPauseMenu(Node& canvas, std::string name, const PauseMenuOptions& options) {
    // Three rows give a height of 560 + 3 * 162 = 1046, two give 884. Without a restart, leave
    // moves up to row 1, where the restart button still exists but is inactive, so the returned
    // reference stays valid.
    const int rows = options.restartable ? 3 : 2;
    const Window window =
        kit::AddWindow(canvas, std::move(name), {820, 560 + rows * kRowStep}, {.title = "Paused", .shade = true});
    kit::AddImage(kit::AddWell(window, {0, window.Top() - 124}, {kButtonSize.x, 250}), options.picture, {}, {340, 210});

    const auto addRow = [&](int row, const char* control, const char* text, Sprite icon, Colour colour) -> auto& {
        const Vec2 at{0, window.Top() - 350 - row * kRowStep};
        return kit::AddButton(window, control,
                              {.text = text, .at = at, .size = kButtonSize, .colour = colour, .icon = icon});
    };
    Button& resume = addRow(0, "continue", "Resume", "icons/play", Colour::Green);
    Button& restart = addRow(1, "restart", "Restart", "icons/restart", Colour::Blue);
    restart.node().SetActive(options.restartable);
    kit::SlabButton& leave = addRow(rows - 1, "home", "Leave", "icons/home", Colour::Purple);
    if (options.leavingCostsLife) AddLifePrice(leave);

    const kit::Toggle sound =
        kit::AddIconToggle(window, window.ControlName("sound"), "icons/sound", {0, window.Bottom() + 50}, 120);
    return {window, kit::AddCloseButton(window), resume, restart, leave, sound};
}

}  // namespace sf
