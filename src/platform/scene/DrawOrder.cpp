#include "platform/scene/DrawOrder.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Scenes.h"

namespace sf {
namespace {

void Place(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& list) {
    if (!node.Active()) return;
    PlacedNode placed{&node, node.sortingOrder.value_or(parent.order), parent.tint * node.tint, parent.clip};
    list.push_back(placed);
    if (node.clipsChildren) placed.clip = placed.clip.Intersection(CanvasRect(node));
    for (int i = 0; i < node.ChildCount(); ++i) Place(node.Child(i), placed, list);
}

}  // namespace

std::vector<PlacedNode> DrawOrder() {
    const PlacedNode screen{nullptr, 0, {}, Rect::Around({}, kCanvasSize)};
    std::vector<PlacedNode> list;
    Place(Scenes::Root(), screen, list);
    Place(Scenes::RunLongRoot(), screen, list);
    std::ranges::stable_sort(list, {}, &PlacedNode::order);
    return list;
}

Affine ToCanvas(const Node& node) {
    if (node.InCanvas()) return node.World();
    return Affine{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, Camera::ToCanvas({})} * node.World();
}

Rect CanvasRect(const Node& node) {
    return ToCanvas(node).Bounds(node.LocalRect());
}

}  // namespace sf
