#pragma once

#include "challenges/endpanel/EndPanelController.h"

namespace sf {

/// Opens the end panel when the scene's game is over.
class EndGameController : public Component {
public:
    Handle<MinigameBase> game;
    Handle<Node> EndGamePanel;

    void OpenEndGamePanel();

    void OnStart() override;
};

/// Tells the end panel that its opening animation has reached its event.
class MinigameEndController : public Component {
public:
    Handle<EndPanelController> controller;

    void PanelOpen() { controller->PanelOpen(); }
};

/// Closes the end panel's reward pop-up.
class RewardsPanelController : public Component {
public:
    Handle<EndPanelController> controller;
    /// Has the trigger "Close".
    Handle<Animator> anim;

    void Close();
    void RewardsClosed() { controller->RewardsClose(); }
};

}  // namespace sf
