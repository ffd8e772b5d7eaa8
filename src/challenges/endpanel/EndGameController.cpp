/*
 * Shows the end panel when the game raises its game-over event, and closes the reward pop-up once
 * its closing animation has had 0.33 s to play.
 */
#include "challenges/endpanel/EndGameController.h"

#include "challenges/framework/Minigame.h"
#include "platform/Engine.h"

namespace sf {

void EndGameController::OnStart() {
    game->GameOverEvent().Add(*this, &EndGameController::OpenEndGamePanel);
}

void EndGameController::OpenEndGamePanel() {
    EndGamePanel->Show();
}

void RewardsPanelController::Close() {
    constexpr float kCloseSeconds = 0.33f;
    anim->SetTrigger("Close");
    After(kCloseSeconds, [this] { RewardsClosed(); });
}

}  // namespace sf
