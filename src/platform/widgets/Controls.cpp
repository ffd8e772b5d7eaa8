#include "platform/widgets/Controls.h"

#include "platform/core/Utf8.h"
#include "platform/scene/DrawOrder.h"
#include "platform/widgets/Label.h"

namespace sf {
namespace {

Handle<TextField> focusedField;

bool IsControlCharacter(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

}  // namespace

bool PointerTarget::Covers(Vec2 canvasPoint) const {
    const Rect rect = CanvasRect(node());
    return !rect.Empty() && rect.Contains(canvasPoint);
}

void PressArea::OnPointerDown(Vec2) {
    node().ForEachRunning([](Component& component) { component.OnPress(); });
}

void PressArea::OnPointerUp(Vec2) {
    OnPointerCancel();
}

void PressArea::OnPointerCancel() {
    node().ForEachRunning([](Component& component) { component.OnRelease(); });
}

Button& Button::OnClick(std::function<void()> action) {
    onClick.Add(*this, std::move(action));
    return *this;
}

void Button::OnPointerDown(Vec2) {
    pressed_ = interactable;
}

void Button::OnPointerMove(Vec2 point) {
    pressed_ = pressed_ && Covers(point);
}

// It need not still lie under the finger: a button sinks when pressed, and its window may be moving.
void Button::OnPointerUp(Vec2) {
    if (std::exchange(pressed_, false) && interactable) onClick();
}

Handle<TextField> TextField::Focused() {
    return focusedField;
}

void TextField::SetText(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    std::erase_if(letters, IsControlCharacter);
    text_ = EncodeUtf8(letters.substr(0, maxLength));
    ShowText();
}

void TextField::Focus() {
    if (focusedField == this) return;
    if (focusedField) focusedField->EndEdit();
    focusedField = this;
    ShowText();
}

void TextField::EndEdit() {
    if (focusedField != this) return;
    focusedField = nullptr;
    ShowText();
    onEndEdit(std::string(text_));
}

void TextField::Type(std::string_view text) {
    SetText(text_ + std::string(text));
}

void TextField::EraseLast() {
    std::u32string letters = DecodeUtf8(text_);
    if (!letters.empty()) letters.pop_back();
    SetText(EncodeUtf8(letters));
}

void TextField::OnPointerUp(Vec2 point) {
    if (interactable && Covers(point)) Focus();
}

void TextField::ShowText() {
    if (label) label->text = focusedField == this ? text_ + "|" : text_;
}

}  // namespace sf
