/*
 * Starts and stops the shooter for a challenge and can tie the game's end to its volley.
 */
#include "challenges/shooter/ShooterGame.h"

#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/BottomCatch.h"
#include "platform/Engine.h"

namespace sf {

void ShooterGame::EndRoundHandle() {
    Log("End round; Score is: {}", _score);
    StopShooting();
    GameOver();
}

// ReturnBalls clears isShooting, which silences BottomCatch, so a volley raises one of these two
// events and not both.
void ShooterGame::EndWithVolley() {
    BottomCatch::_roundFinished.Add(*this, &ShooterGame::EndRoundHandle);
    AimingScript::_roundFinished.Add(*this, &ShooterGame::EndRoundHandle);
}

void ShooterGame::StartShooting() {
    mainScript->UnblockShooting();
    mainScript->EnableShoot();
}

void ShooterGame::StopShooting() {
    // Blocked first, so that EnableShoot cannot arm another aim until StartShooting.
    mainScript->BlockShooting();
    mainScript->DisableShot();
    mainScript->returnButton->Hide();
    mainScript->ResetSpeed();
}

}  // namespace sf
