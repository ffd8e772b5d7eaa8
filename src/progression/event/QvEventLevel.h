#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "playfield/QvGameManager.h"

namespace sf {

class Button;
class Label;

/// The button of one event level.
class QvEventLevel : public Component {
public:
    QvGameManager::LevelMode eventMode{};
    /// From 1.
    int levelNum = 1;
    Handle<Label> levelNumText;
    Handle<Button> levelUnlockedButton;
    std::vector<Handle<Node>> stars;
    /// These two mark the level to play next.
    Handle<Node> glow;
    Handle<Node> activeLevel;

    void OnEnable() override { SetStars(); }

    void SetStars();
    void StartLevel();
};

}  // namespace sf
