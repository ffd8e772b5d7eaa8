#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace sf {

/// Which placement survives a change of parent.
enum class Keep { Local, World };

/// An object of a scene. Below a canvas its units are canvas pixels from the screen's centre, elsewhere world units;
/// y grows upward and angles are degrees counter-clockwise.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    /// The physics layer; not inherited.
    int layer = 0;
    /// The rectangle that pictures, labels and controls fill, in the node's own units.
    Vec2 size;
    /// Where the node's position lies in that rectangle; {0, 0} is its lower left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// Multiplies the colours of the node and all below it.
    Rgba tint;
    /// Higher is drawn later and pressed first; unset takes the parent's. Equal orders go by the tree's order.
    std::optional<int> sortingOrder;
    /// What lies below is drawn and pressed only inside the rectangle.
    bool clipsChildren = false;
    /// Its own pictures go on into the bars of a window wider or taller than the canvas, mirrored at its edges.
    bool fillsLetterbox = false;

    Node& AddChild(std::string childName, Vec2 position = {}, Vec2 childSize = {});
    /// A child that is an interface canvas as large as the screen; the camera does not move it.
    Node& AddCanvas(std::string childName, int order);
    bool InCanvas() const { return inCanvas_; }
    bool IsCanvas() const { return isCanvas_; }
    /// The length of a canvas pixel in this node's kind of space.
    float UnitsPerPixel() const;

    /// Its hooks begin when the scene or template being built is complete, or else later in this frame.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// The first component of a type, or absent.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// The first one here or below, depth first, active or not.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    /// The nearest one here or above.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// Calls `visit` with each running component; it may destroy the node.
    void ForEachRunning(auto visit) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (components_[i]->Running()) visit(*components_[i]);
        }
    }

    Handle<Node> Parent() const { return parent_; }
    /// Becomes the last child of `parent`; nothing changes when it is a child already.
    void SetParent(Node& parent, Keep keep);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// A checked failure when there is no such child.
    Node& Child(int index) const;
    Handle<Node> FirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    /// A copy, safe to walk while children come and go.
    std::vector<Handle<Node>> Children() const;
    /// The nearest node of that name below this one, at any depth; "arm/hand" looks for one below the other.
    Handle<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The node's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Its own flag and those of all above it.
    bool Active() const { return active_; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Relative to the parent.
    Vec2 Position() const { return position_; }
    float Rotation() const { return rotation_; }
    Vec2 Scale() const { return scale_; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    /// From the node's space to the world's, or to the canvas's below a canvas.
    const Affine& World() const;
    Vec2 WorldPosition() const { return World().origin; }
    float WorldRotation() const;
    /// The unit vector along the node's y axis.
    Vec2 Up() const { return World().yAxis.Normalized(); }
    void SetWorldPosition(Vec2 position);
    void SetWorldRotation(float degrees);
    /// Where the node is on the canvas, whichever space it lives in.
    Vec2 CanvasPosition() const;

    Rect LocalRect() const { return {-pivot * size, size - pivot * size}; }
    Rect WorldRect() const { return World().Bounds(LocalRect()); }

    void DestroyChildren();

private:
    friend class Stage;

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void MarkMoved();
    void Inherit();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine world_;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool isCanvas_ = false;
    bool inCanvas_ = false;
    bool dying_ = false;
};

/// Takes a node and all below it out of its parent, physics and every handle at once, and frees it at the end of the
/// frame, so the caller runs on safely. Destroying what is absent does nothing.
void Destroy(Handle<Node> node);

/// A recipe for an object: the name of its copies, and what to put on each.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy below `parent`; its components have been created and enabled when this returns.
Node& Instantiate(const Template& recipe, Node& parent, Vec2 position = {});

/// The same, giving the copy's component of a type.
template <class T>
T& Instantiate(const Template& recipe, Node& parent, Vec2 position = {}) {
    return *Instantiate(recipe, parent, position).Get<T>();
}

}  // namespace sf
