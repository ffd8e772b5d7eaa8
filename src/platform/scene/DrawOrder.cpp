/*
 * Flattens the active nodes of both root trees into one list from back to front, each with the
 * order, tint and clip it inherits, and can then cut away what a full-screen opaque picture hides.
 * It also maps nodes of either space onto the canvas, which the clipping and the hiding test both
 * build on.
 */
#include "platform/scene/DrawOrder.h"

#include "platform/render/Painter.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scenes.h"

namespace sf {
namespace {

constexpr Rect kWholeCanvas = Rect::Around({}, kCanvasSize);

void Place(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& list) {
    // An inactive node ends the walk for its whole subtree.
    if (!node.Active()) return;
    PlacedNode placed{&node, node.sortingOrder.value_or(parent.order), parent.tint * node.tint, parent.clip};
    list.push_back(placed);
    // Narrowed after the node was listed, so its own clip stays the parent's and only the children
    // are cut.
    if (node.clipsChildren) placed.clip = placed.clip.Intersection(CanvasRect(node));
    for (int i = 0; i < node.ChildCount(); ++i) Place(node.Child(i), placed, list);
}

bool HidesAllBehind(const PlacedNode& placed) {
    const Node& node = *placed.node;
    if (node.size == Vec2{} || placed.tint.a < 1 || node.WorldRotation() != 0) return false;
    // The clip never exceeds the canvas, so a larger picture is cut down to exactly this rectangle
    // and still counts.
    if (CanvasRect(node).Intersection(placed.clip) != kWholeCanvas) return false;
    const Handle<Visual> visual = node.Get<Visual>();
    return visual && visual->Running() && visual->Opaque();
}

}  // namespace

std::vector<PlacedNode> DrawOrder() {
    const PlacedNode screen{nullptr, 0, {}, kWholeCanvas};
    std::vector<PlacedNode> list;
    Place(Scenes::Root(), screen, list);
    Place(Scenes::RunLongRoot(), screen, list);
    // Must be stable: equal orders keep the tree's order, parents before children and the run-long
    // tree after the scene's.
    std::ranges::stable_sort(list, {}, &PlacedNode::order);
    return list;
}

std::vector<PlacedNode> NodesInSight() {
    std::vector<PlacedNode> list = DrawOrder();
    const auto cover = std::find_if(list.rbegin(), list.rend(), HidesAllBehind);
    // The search runs from the front, and `base()` points one past the cover, so `prev` keeps the
    // cover itself: of A, B, C with B covering, only A goes.
    if (cover != list.rend()) list.erase(list.begin(), std::prev(cover.base()));
    return list;
}

Affine ToCanvas(const Node& node) {
    if (node.InCanvas()) return node.World();
    // Scales by 75 and shifts by where the world's origin now lies on the canvas.
    return Affine{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, Camera::ToCanvas({})} * node.World();
}

Rect CanvasRect(const Node& node) {
    return ToCanvas(node).Bounds(node.LocalRect());
}

}  // namespace sf
