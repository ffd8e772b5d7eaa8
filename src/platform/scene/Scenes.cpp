/*
 * Offers the current Stage's scene operations as free functions, so that callers need no Stage of
 * their own.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/Stage.h"

namespace sf::Scenes {

void Load(int index) {
    Stage::Get().RequestScene(index);
}

Handle<SceneLoad> LoadInBackground(std::string_view name) {
    return Stage::Get().LoadInBackground(name);
}

int ActiveIndex() {
    return Stage::Get().ActiveScene();
}

Node& Root() {
    return Stage::Get().SceneRoot();
}

Node& RunLongRoot() {
    return Stage::Get().RunLongRoot();
}

void KeepAcrossScenes(Node& node) {
    // A node already below the run-long root, at whatever depth, keeps its parent.
    for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above == RunLongRoot()) return;
    }
    node.SetParent(RunLongRoot(), Keep::Local);
}

}  // namespace sf::Scenes
