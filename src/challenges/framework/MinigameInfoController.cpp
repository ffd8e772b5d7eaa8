/*
 * Fills and animates the panel that explains a challenge. OpenInfoPanel sets the texts for its
 * type before it triggers the opening; CloseInfoPanel is a routine that keeps the dimming up for
 * 0.3 s after it triggers the closing.
 */
#include "challenges/framework/MinigameInfoController.h"

#include <array>

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kCloseSeconds = 0.3f;

struct Info {
    const char* name;
    const char* text;
};

// In the order of MinigameType.
constexpr std::array<Info, 6> kInfos{{
    {"100 Balls", "You have 100 balls to destroy as many bricks as you can in one shot!"},
    {"Hine 'n' Seek", "Remember where the bricks are, then try to break as many as you can once they've disappeared!"},
    {"Snake", "Shoot down the snake! You can only hit the end of its tail."},
    {"Golf", "Get as many balls into the hole as you can!"},
    {"Coins", "Collect as many coins as you can in one shot!"},
    {"Arcanoid", "Destroy as many bricks as you can by moving the platform to bounce the ball off! "},
}};

}  // namespace

void InfoPanelController::SetPanel(MinigameType type) {
    // A negative value turns into a huge index here, so the single check below covers both ends. A
    // type without an entry leaves the old texts in place.
    const auto index = static_cast<std::size_t>(type);
    if (index >= kInfos.size()) return;
    gameName->text = kInfos[index].name;
    gameInfo->text = kInfos[index].text;
}

void MinigameInfoController::OpenInfoPanel() {
    dimm->Show();
    panelController->SetPanel(type);
    panelController->anim->SetTrigger("Open");
}

Routine MinigameInfoController::CloseInfoPanel() {
    panelController->anim->SetTrigger("Close");
    co_await Seconds(kCloseSeconds);
    dimm->Hide();
}

}  // namespace sf
