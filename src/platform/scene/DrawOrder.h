#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace sf {

/// An active node with what it inherits.
struct PlacedNode {
    Node* node;
    int order;
    Rgba tint;
    /// On the canvas.
    Rect clip;
};

/// Every active node, from the back to the front.
std::vector<PlacedNode> DrawOrder();
/// The same without those behind something opaque that covers the whole screen.
std::vector<PlacedNode> NodesInSight();

/// From a node's space to the canvas, whichever space it lives in.
Affine ToCanvas(const Node& node);
Rect CanvasRect(const Node& node);

}  // namespace sf
