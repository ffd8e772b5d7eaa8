/*
 * Sends the ball off in this part's own direction, whether physics reports a contact or the step
 * check finds the two overlapping. The floor hides a lost ball and ends the game.
 */
#include "challenges/arcanoid/MGArcanoidPlatform.h"

#include "bricks/BallMode.h"
#include "challenges/PaddleFace.h"
#include "challenges/framework/MinigameController.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

void MGArcanoidPlatform::OnPhysicsStep() {
    if (PaddleLandedOn(*ball, node())) Bounce();
}

void MGArcanoidPlatform::OnContact(const Contact& contact) {
    if (IsBall(contact.other.node())) Bounce();
}

void MGArcanoidPlatform::Bounce() {
    // A bounce during a glow neither restarts nor lengthens it.
    if (!isGlowing) StartRoutine(Glow());
    QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::pong);
    // Only the direction of bounceVector counts, and the ball's incoming speed is discarded.
    ball->velocity = bounceVector.Normalized() * static_cast<float>(MinigameController::Instance->arcanoid_ballSpeed);
    // Must follow the new velocity, whose sign picks the face.
    PutBeforePaddle(*ball, node());
}

Routine MGArcanoidPlatform::Glow() {
    isGlowing = true;
    platformGlow->Show();
    co_await Seconds(glowDuration);
    platformGlow->Hide();
    isGlowing = false;
}

void MGArcanoidBottomCatch::OnContact(const Contact& contact) {
    Node& ball = contact.other.node();
    if (!IsBall(ball)) return;
    Log("ball fell down");
    ball.Hide();
    _gameOver();
}

}  // namespace sf
