#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Animator;

/// Switches between the pages of a simple menu; for controls to bind.
class QvMenuController : public Component {
public:
    Handle<Node> settingsMenu, levelMenu;
    Handle<Animator> animatorUI;

    /// `fromMenu` is the page being left, and may be absent.
    void SettignsMenuOn(Handle<Node> fromMenu);
    void StartGamePlay(Handle<Node> fromMenu);
    void MainMenuToggle(bool) {}
    void SettingsMenuToggle(bool) {}
};

}  // namespace sf
