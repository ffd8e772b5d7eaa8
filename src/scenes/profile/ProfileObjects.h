#pragma once

namespace sf {

class Node;

/// The run-long objects that load, hold and save the player's values, and the analytics.
void BuildProfileObjects(Node& services);

}  // namespace sf
