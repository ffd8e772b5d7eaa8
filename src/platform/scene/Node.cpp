/*
 * Keeps the tree of nodes: each node owns its children and components, while `parent_` is a plain
 * pointer back. Placement is stored relative to the parent; `World` computes the combined
 * transform on demand and caches it until `MarkMoved` declares it stale for the node and all
 * below. Changes of activity, new components and destruction are passed on to the stage.
 */
#include "platform/scene/Node.h"

#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Stage.h"

namespace sf {

Node& Node::AddChild(std::string childName, Vec2 position, Vec2 childSize) {
    Node& child = *children_.emplace_back(new Node(std::move(childName)));
    child.parent_ = this;
    child.position_ = position;
    child.size = childSize;
    // The inherited flags are copied at once, so the child is right before anything refreshes it.
    child.active_ = active_;
    child.inCanvas_ = inCanvas_;
    return child;
}

Node& Node::AddCanvas(std::string childName, int order) {
    Node& canvas = AddChild(std::move(childName), {}, kCanvasSize);
    canvas.isCanvas_ = canvas.inCanvas_ = true;
    canvas.sortingOrder = order;
    return canvas;
}

float Node::UnitsPerPixel() const {
    // A world unit is 75 pixels, so three pixels are 0.04 units there.
    return inCanvas_ ? 1 : 1 / kPixelsPerUnit;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // Set before the stage is told, so that `node()` already works for it.
    component->node_ = this;
    Stage::Get().Welcome(*component);
    return *components_.emplace_back(std::move(component));
}

// Needs a parent. The caller becomes the owner, and `parent_` stays null until the caller sets it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (dying_ || parent_ == &parent) return;
    // Nothing may join a subtree that is being destroyed, so the node shares its fate.
    if (parent.dying_) return Destroy(*this);
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) Fail("\"{}\" cannot be put below itself", name);
    }

    if (keep == Keep::World) {
        // The placement that, below the new parent, gives the present world transform again.
        const Affine local = parent.World().Inverse() * World();
        position_ = local.origin;
        // A parent scaled to nothing has no inverse to measure by.
        if (local.xAxis != Vec2{} && parent.World().xAxis != parent_->World().xAxis) {
            rotation_ = local.xAxis.Angle();
            // The cross product keeps the sign of a mirrored y axis. Axes (0, 2) and (-3, 0) give
            // 90 degrees and scale {2, 3}; a skew cannot be held and is lost.
            scale_ = {local.xAxis.Length(), Cross(local.xAxis.Normalized(), local.yAxis)};
        }
    }
    parent.children_.push_back(Detach());
    // Follows the move because `Detach` has cleared the pointer; the steps below read the new
    // parent.
    parent_ = &parent;
    Inherit();
    MarkMoved();
    Stage::Get().RefreshActivity(*this);
}

void Node::Inherit() {
    const bool inCanvas = isCanvas_ || parent_->inCanvas_;
    // Children take the flag from here, so with no change the subtree needs no visit. A canvas
    // stays one wherever it is put.
    if (inCanvas == inCanvas_) return;
    inCanvas_ = inCanvas;
    for (const auto& child : children_) child->Inherit();
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}", name, index);
    return *children_[index];
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.push_back(*child);
    return handles;
}

Handle<Node> Node::Find(std::string_view path) const {
    if (const auto slash = path.find('/'); slash != path.npos) {
        // Settles on the nearest match for the first part: if that "arm" has no "hand", another
        // "arm" is not tried.
        const Handle<Node> outer = Find(path.substr(0, slash));
        return outer ? outer->Find(path.substr(slash + 1)) : nullptr;
    }
    std::vector<const Node*> queue{this};
    // Breadth first, so the nearest level wins. The index stays good when the growing queue
    // reallocates.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name == path) return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C.
    // Out-of-range values go to the nearest end.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    parent_ = &parent;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // Only the node's own flag is set here; the stage is asked to bring the effective state into
    // line.
    Stage::Get().RefreshActivity(*this);
}

void Node::SetPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

// All below a stale node is stale already.
void Node::MarkMoved() {
    // Marked before the hooks run, so a repeated call from below ends here.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
    for (const auto& component : components_) component->OnMoved();
}

const Affine& Node::World() const {
    if (worldStale_) {
        world_ = Affine::From(position_, rotation_, scale_);
        if (parent_) {
            // Read even when a canvas ignores it: this freshens the parent too, so no fresh node
            // is left below a stale one and later moves still reach it.
            const Affine& outer = parent_->World();
            if (!isCanvas_ || parent_->inCanvas_) world_ = outer * world_;
        }
        worldStale_ = false;
    }
    return world_;
}

float Node::WorldRotation() const {
    // A plain sum of angles up to the root: it is not wrapped to one turn, and scales, even
    // mirroring ones, do not count.
    return rotation_ + (parent_ ? parent_->WorldRotation() : 0);
}

void Node::SetWorldPosition(Vec2 position) {
    // Undoes the parent's transform, since the stored position is relative to it.
    SetPosition(parent_ ? parent_->World().Inverse().Point(position) : position);
}

void Node::SetWorldRotation(float degrees) {
    SetRotation(degrees - (parent_ ? parent_->WorldRotation() : 0));
}

Vec2 Node::CanvasPosition() const {
    return inCanvas_ ? WorldPosition() : Camera::ToCanvas(WorldPosition());
}

void Node::DestroyChildren() {
    // Walks a copy, because destroying a child takes it out of `children_`.
    for (const auto child : Children()) Destroy(child);
}

void Destroy(Handle<Node> node) {
    if (node) Stage::Get().Destroy(*node);
}

Node& Instantiate(const Template& recipe, Node& parent, Vec2 position) {
    if (!recipe) Fail("an empty template was instantiated below \"{}\"", parent.name);
    Node& copy = parent.AddChild(recipe.name, position);
    // The copy is already in the tree and in place, so the recipe can use its parent and position.
    Stage::Get().Build(recipe.build, copy);
    return copy;
}

}  // namespace sf
