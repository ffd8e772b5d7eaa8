/*
 * Runs the pause and information panels as one state machine, in which a panel opens only from
 * Playing. Opening saves the shooter's touch flags and the time scale, then switches touch off and
 * stops time; closing puts them back. The pause panel stops time at once, whereas the information
 * panel moves in while the game runs and stops time on arrival. Leaving through Restart or
 * BackToMainMenu sets the scale back to 1 first.
 */
#include "challenges/framework/MinigameSettings.h"

#include <utility>

#include "challenges/framework/Minigame.h"
#include "challenges/framework/MinigameInfoController.h"
#include "challenges/shooter/AimingScript.h"
#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/QvUIMainController.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {
namespace {

constexpr float kInfoMoveSeconds = 0.33f;

}  // namespace

void MinigameSettings::OnCreate() {
    if (!Instance) Instance = this;
}

void MinigameSettings::OnUpdate() {
    if (!Input::BackPressed()) return;
    if (state_ == State::Paused) return Continue();
    if (state_ == State::InfoShown) return CloseInfo();
    // While the information panel moves or the scene is being left, CanOpenPanel refuses, so the
    // key does nothing.
    OpenSettings();
}

// The frame in which a panel opens still runs, and a volley that speeds up or ends in it sets the time scale.
void MinigameSettings::OnAnimate() {
    // Saves the newly set scale and stops time again: a change to 2 in that frame is what closing
    // brings back. The test for 0 keeps a stopped clock from being saved as the scale to return
    // to.
    if (HoldsTime() && Time::Scale() != 0) HoldTime();
}

void MinigameSettings::OnDestroy() {
    // The scale is shared by the whole game and would otherwise stay at 0 after this component is
    // gone.
    if (HoldsTime()) Time::SetScale(1);
}

bool MinigameSettings::CanOpenPanel() const {
    return state_ == State::Playing && !game->IsOver();
}

void MinigameSettings::HoldTime() {
    timeScaleKeep = Time::Scale();
    Time::SetScale(0);
}

void MinigameSettings::HoldShooter() {
    if (!mainScript) return;
    // The aim is dropped before the flags are read, so the saved state is the one without an aim.
    if (mainScript->IsAiming()) mainScript->CancelAim();
    toggleKeeper = mainScript->canClick;
    coliderKeeper = mainScript->touchArea->Enabled();
    ToggleClickables(false, false);
}

// The game runs on while the information panel moves, and may have readied the next shot meanwhile.
void MinigameSettings::ReleaseShooter() {
    // If `canClick` was saved as false but became true while the panel moved, it stays true. The
    // collider simply returns to its saved state.
    if (mainScript) ToggleClickables(toggleKeeper || mainScript->canClick, coliderKeeper);
}

void MinigameSettings::ToggleClickables(bool click, bool collider) {
    if (!mainScript) return;
    mainScript->canClick = click;
    mainScript->touchArea->SetEnabled(collider);
}

void MinigameSettings::OpenSettings() {
    if (!CanOpenPanel()) return;
    state_ = State::Paused;
    HoldShooter();
    HoldTime();
    restartButton->SetActive(Type != MinigameType::Coin);
    SettingsPanel->Show();
}

void MinigameSettings::Continue() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    Time::SetScale(timeScaleKeep);
    SettingsPanel->Hide();
    ReleaseShooter();
}

void MinigameSettings::Restart() {
    if (std::exchange(state_, State::Leaving) == State::Leaving) return;
    Time::SetScale(1);
    Scenes::Load(Scenes::ActiveIndex());
}

void MinigameSettings::BackToMainMenu() {
    // A second press finds Leaving already set, so giving up costs one life, not two.
    if (std::exchange(state_, State::Leaving) == State::Leaving) return;
    Time::SetScale(1);
    QvUIMainController::Instance->BackToMainFromMinigame(QvUIMainController::kNoTab);
    QvLifeManager::Instance->LoseLife();
}

void MinigameSettings::ToggleSound() {
    QvSettingsInfo::Instance->ToggleSound();
    SetSoundIcon();
}

void MinigameSettings::SetSoundIcon() {
    const bool on = QvGameResources::Instance->Sound();
    soundOn->SetActive(on);
    soundOff->SetActive(!on);
}

void MinigameSettings::OpenInfo() {
    if (CanOpenPanel()) StartRoutine(ShowInfo());
}

void MinigameSettings::CloseInfo() {
    if (state_ == State::InfoShown) StartRoutine(HideInfo());
}

Routine MinigameSettings::ShowInfo() {
    state_ = State::InfoMoving;
    HoldShooter();
    InfoPanel->OpenInfoPanel();
    co_await Seconds(kInfoMoveSeconds);
    state_ = State::InfoShown;
    HoldTime();
}

Routine MinigameSettings::HideInfo() {
    state_ = State::InfoMoving;
    // Under InfoMoving, OnAnimate no longer stops the clock, so the game runs again while the
    // panel moves out. Touch stays off until the move is over.
    Time::SetScale(timeScaleKeep);
    StartRoutine(InfoPanel->CloseInfoPanel());
    co_await Seconds(kInfoMoveSeconds);
    state_ = State::Playing;
    ReleaseShooter();
}

}  // namespace sf
