#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace sf {

/// Opens a level template by its index.
class MGLevelOpt : public Component {
public:
    std::vector<Template> Levels;
    Handle<Node> levelHolder;

    void StarLevel(int levelIndex) { Instantiate(Levels.at(levelIndex), *levelHolder); }
};

/// Replaces whatever `container` holds with one of the levels, drawn at random.
void LayRandomLevel(const std::vector<Template>& levels, Node& container);

}  // namespace sf
