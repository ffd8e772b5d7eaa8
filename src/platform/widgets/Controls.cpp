/*
 * Turns pointer events into presses, clicks and text editing. A button remembers a press from
 * pointer down to pointer up. One text field at a time has the focus, kept in a variable that all
 * fields share, and taking it ends the edit of the field that had it. Typing and erasing pass
 * through SetText, and changes of text, focus or selection call ShowText, which brings the label,
 * caret and selection up to date.
 */
#include "platform/widgets/Controls.h"

#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/DrawOrder.h"
#include "platform/widgets/Label.h"

namespace sf {
namespace {

Handle<TextField> focusedField;

// Line breaks and tabs count too, so SetText joins several lines into one.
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
    // Once the finger has left, coming back does not press again.
    pressed_ = pressed_ && Covers(point);
}

// It need not still lie under the finger: a button sinks when pressed, and its window may be moving.
void Button::OnPointerUp(Vec2) {
    // The press is cleared before the handlers run. interactable is asked again because it may
    // have been switched off since the pointer went down.
    if (std::exchange(pressed_, false) && interactable) onClick();
}

Handle<TextField> TextField::Focused() {
    return focusedField;
}

void TextField::SetText(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // Filtered before the cut, so dropped characters use up none of maxLength, which counts code
    // points rather than bytes.
    std::erase_if(letters, IsControlCharacter);
    text_ = EncodeUtf8(letters.substr(0, maxLength));
    selected_ = false;
    ShowText();
}

int TextField::Length() const {
    return static_cast<int>(DecodeUtf8(text_).size());
}

void TextField::Focus() {
    if (focusedField == this) return;
    if (focusedField) focusedField->EndEdit();
    focusedField = this;
    selected_ = !text_.empty();
    ShowText();
}

void TextField::EndEdit() {
    if (focusedField != this) return;
    // Given up before the handlers run, so one that calls EndEdit again finds nothing to do.
    focusedField = nullptr;
    selected_ = false;
    ShowText();
    onEndEdit(std::string(text_));
}

void TextField::Type(std::string_view text) {
    SetText((selected_ ? std::string() : text_) + std::string(text));
}

void TextField::EraseLast() {
    std::u32string letters = DecodeUtf8(text_);
    if (selected_) letters.clear();
    if (!letters.empty()) letters.pop_back();
    SetText(EncodeUtf8(letters));
}

void TextField::OnPointerUp(Vec2 point) {
    if (!interactable || !Covers(point)) return;
    // The first tap selects the whole text, so typing replaces it; a second tap drops the
    // selection and shows the caret.
    if (focusedField != this) return Focus();
    selected_ = false;
    ShowText();
}

void TextField::OnAnimate() {
    constexpr double kBlinkSeconds = 0.5;
    if (!caret || focusedField != this || selected_) return;
    // ShowText restarts the count, so the caret is lit after each change. After 0.7 seconds the
    // division gives 1, which is odd, and it is dark; after 1.2 it gives 2 and is lit again.
    const auto blinks = static_cast<long long>((Time::Elapsed(Clock::Real) - caretMoved_) / kBlinkSeconds);
    caret->SetActive(blinks % 2 == 0);
}

void TextField::ShowText() {
    const bool focused = focusedField == this;
    caretMoved_ = Time::Elapsed(Clock::Real);
    if (!label) return;
    label->text = text_;

    // The letters shrink to fit the label, as they are drawn.
    const TextLayout shown = TextLayout::Fit(text_, label->style.size, label->node().size, label->style.wrap);
    const float width = text_.empty() ? 0 : shown.Extent().x;
    const Vec2 middle = label->node().Position();
    if (caret) {
        caret->SetActive(focused && !selected_);
        // Half the width leads from the middle to the end of the text: with a width of 80 and
        // letters of size 20, the caret stands 40 + 3 = 43 to the right.
        caret->SetPosition(middle + Vec2{width / 2 + shown.size * 0.15f, 0});
        caret->size.y = label->style.size;
    }
    if (selection) {
        selection->SetActive(selected_);
        selection->SetPosition(middle);
        selection->size = Vec2{width + shown.size * 0.4f, shown.size * 1.2f};
    }
}

}  // namespace sf
