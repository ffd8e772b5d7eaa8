#pragma once

namespace sf {

class Node;

/// The scene "MainPickup": everything that lasts the whole run.
void BuildMainScene(Node& root);

/// The scene that is passed through while the ball's skin changes.
void BuildSkinChangeScene(Node& root);

}  // namespace sf
