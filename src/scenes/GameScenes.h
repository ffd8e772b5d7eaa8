#pragma once

#include "platform/scene/Scenes.h"

namespace sf {

/// The build list; the game starts with its first scene.
SceneList GameScenes();

}  // namespace sf
