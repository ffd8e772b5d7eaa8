#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace sf {

/// An entry of the build list; its position there is its index.
struct SceneRecipe {
    std::string name;
    std::function<void(Node& root)> build;
};
using SceneList = std::vector<SceneRecipe>;

/// A scene that loads in the background.
struct SceneLoad : Object {
    /// The progress at which a loaded scene waits for `allowActivation`.
    static constexpr float kWaiting = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

/// Replaces the active scene at the end of this frame; of several requests the last one wins.
void Load(int index);
Handle<SceneLoad> LoadInBackground(std::string_view name);
int ActiveIndex();
/// The parent of everything that goes with the active scene.
Node& Root();
/// The parent of everything that lasts the whole run.
Node& RunLongRoot();
/// Moves a node there.
void KeepAcrossScenes(Node& node);

}  // namespace Scenes
}  // namespace sf
