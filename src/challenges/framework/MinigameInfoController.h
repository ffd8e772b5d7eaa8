#pragma once

#include "challenges/framework/MinigameType.h"
#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Label;

/// The panel that explains a challenge.
class InfoPanelController : public Component {
public:
    Handle<Label> gameName;
    Handle<Label> gameInfo;
    /// Has the triggers "Open" and "Close".
    Handle<Animator> anim;

    void SetPanel(MinigameType type);
};

/// Opens and closes that panel.
class MinigameInfoController : public Component {
public:
    MinigameType type = MinigameType::Balls100;
    /// The dimmer, which holds the panel.
    Handle<Node> dimm;
    Handle<InfoPanelController> panelController;

    void OpenInfoPanel();
    Routine CloseInfoPanel();
};

}  // namespace sf
