#pragma once

#include "challenges/framework/MinigameType.h"
#include "platform/scene/Component.h"

namespace sf {

class AimingScript;
class MinigameBase;
class MinigameInfoController;

/// A challenge's pause panel, the way to its information panel, and its back key.
class MinigameSettings : public Component {
public:
    static inline Handle<MinigameSettings> Instance;

    Handle<Node> SettingsPanel;
    Handle<MinigameInfoController> InfoPanel;
    /// Absent in a challenge without a shooter.
    Handle<AimingScript> mainScript;
    /// Neither panel opens once this game is over.
    Handle<MinigameBase> game;
    Handle<Node> soundOn;
    Handle<Node> soundOff;
    Handle<Node> restartButton;
    MinigameType Type = MinigameType::Balls100;

    /// The time scale and the shooter's touch state from before a panel opened.
    float timeScaleKeep = 1;
    bool toggleKeeper = false;
    bool coliderKeeper = false;

    void OpenSettings();
    void Continue();
    /// A new game, for free.
    void Restart();
    /// Gives the game up, which costs a life.
    void BackToMainMenu();
    void ToggleSound();
    void SetSoundIcon();
    void OpenInfo();
    void CloseInfo();
    void ToggleClickables(bool click, bool collider);
    void SetGameType(MinigameType type) { Type = type; }

    /// Either panel is up, or on its way in or out.
    bool PanelOpen() const { return state_ != State::Playing; }

    void OnCreate() override;
    void OnStart() override { SetSoundIcon(); }
    void OnUpdate() override;
    void OnAnimate() override;
    void OnDestroy() override;

private:
    enum class State { Playing, Paused, InfoMoving, InfoShown, Leaving };

    bool CanOpenPanel() const;
    bool HoldsTime() const { return state_ == State::Paused || state_ == State::InfoShown; }
    void HoldTime();
    void HoldShooter();
    void ReleaseShooter();
    Routine ShowInfo();
    Routine HideInfo();

    State state_ = State::Playing;
};

}  // namespace sf
