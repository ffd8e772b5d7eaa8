/*
 * Runs the coin challenge on top of the shooter game, with its grid, its bricks and the spark they
 * show when touched. Begin subscribes to the events and keeps shooting blocked until the grid has
 * laid its level. The bricks here only glow and sound when hit.
 */
#include "challenges/coins/CoinChallenge.h"

#include "challenges/coins/MGCoinsCoin.h"
#include "challenges/framework/Effects.h"
#include "challenges/framework/MGLevelOpt.h"
#include "challenges/framework/MinigameSettings.h"
#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

Routine MGCoinsController::Begin() {
    MGCoinsCoin::_coinCollected.Add(*this, &MGCoinsController::CoinCollected);
    EndWithVolley();
    // The event is static and may still hold earlier handlers; clearing it leaves this GameOver as
    // the only one.
    AimingScript::_roundFinishedCoin.Clear();
    AimingScript::_roundFinishedCoin.Add(*this, &MGCoinsController::GameOver);
    ShowScore();
    mainScript->DisableShot();
    mainScript->BlockShooting();

    co_await Until([this] { return gridReady; });
    StartShooting();
    MinigameSettings::Instance->SetGameType(MinigameType::Coin);
}

void MGCoinsController::GameOver() {
    StopShooting();
    Log("Game over; Score is: {}", _score);
    ShooterGame::GameOver();
}

void MGCoinsGrid::GenerateLevel() {
    LayRandomLevel(Levels, *LevelContainer);
    // Reported after the laying, since Begin opens the shooting once the grid is ready.
    controller->GridReady();
}

void MGCoinsBrick::GetHit() {
    // A hit during a glow starts it afresh.
    Restart(glowing_, effects::ShowFor(glow));
}

void MGCoinsBrick::OnContact(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    Instantiate(MGTouchSpark::Instance->sparkTemplate, Scenes::Root(), contact.point);
    GetHit();
    if (QvShatterfieldSoundFx::Instance) QvShatterfieldSoundFx::Instance->PlayMetalPop();
}

void MGTouchSpark::OnCreate() {
    // The first one created stays the shared instance.
    if (!Instance) Instance = this;
}

}  // namespace sf
