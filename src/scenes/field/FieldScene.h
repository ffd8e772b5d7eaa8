#pragma once

namespace sf {

class Node;

/// The main mode's play field, which lies under the menu.
void BuildFieldScene(Node& root);

}  // namespace sf
