#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace sf {

class Label;

/// Takes the presses on its node's rectangle, in the world or the interface; the one drawn last gets them.
/// On its own it only keeps them from what lies behind, as a dim layer or a window's panel must.
class PointerTarget : public Component {
public:
    /// Points are on the canvas. A press ends with an up or, when a scroll view takes it over, a cancel.
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerMove(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnPointerCancel() {}

    bool Covers(Vec2 canvasPoint) const;
};

/// Passes presses to `OnPress` and `OnRelease` of the components on its node.
class PressArea : public PointerTarget {
public:
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
    void OnPointerCancel() override;
};

/// Something that the player works, named "window.control".
class Control : public PointerTarget {
public:
    explicit Control(std::string name) : controlName(std::move(name)) {}

    std::string controlName;
    /// While false it still stops presses, but does nothing.
    bool interactable = true;
};

/// Clicks when a press that began on it ends on it.
class Button : public Control {
public:
    using Control::Control;

    Event<> onClick;

    /// A finger is holding it down.
    bool Pressed() const { return pressed_; }

    Button& OnClick(std::function<void()> action);
    /// Calls a method with fixed arguments, for as long as its object lives.
    template <class T, class Method, class... Args>
    requires std::is_member_function_pointer_v<Method> Button& OnClick(T& target, Method method, Args... args) {
        onClick.Add(target, [object = &target, method, args...] { (object->*method)(args...); });
        return *this;
    }

    void OnPointerDown(Vec2) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(Vec2 point) override;
    void OnPointerCancel() override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

/// One line of editable text, shown in `label`. A tap focuses it with all its text selected, so that typing replaces
/// it; a second tap puts the caret at the end instead. Enter or a press elsewhere ends the edit.
class TextField : public Control {
public:
    using Control::Control;

    Handle<Label> label;
    /// Beside the label, under the same parent, if wanted: a blinking bar at the end of the text, and what marks the
    /// text as selected. Each is fitted to the text as it is drawn.
    Handle<Node> caret;
    Handle<Node> selection;
    /// In letters, not bytes.
    int maxLength = 16;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// In letters.
    int Length() const;
    bool Selected() const { return selected_; }

    static Handle<TextField> Focused();
    void Focus();
    void EndEdit();
    void Type(std::string_view text);
    void EraseLast();

    void OnPointerUp(Vec2 point) override;
    void OnDisable() override { EndEdit(); }
    void OnAnimate() override;

private:
    void ShowText();

    std::string text_;
    bool selected_ = false;
    /// When the caret last moved, so that it shows at once and only then blinks.
    double caretMoved_ = 0;
};

/// Fades a whole panel, and can let presses through it.
class CanvasGroup : public Component {
public:
    bool takesPresses = true;

    float Alpha() const { return node().tint.a; }
    void SetAlpha(float alpha) { node().tint.a = alpha; }
};

}  // namespace sf
