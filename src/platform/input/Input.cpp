/*
 * Turns queued input events into state that the game polls and into calls on the widgets under
 * each finger. `RunFrame` first clears what belonged to the last frame, then delivers events until
 * one must wait. A press records a grip, which ties the finger to its target; later moves and the
 * release go to that target wherever the finger is, unless a scroll view takes the grip over. The
 * polled state is shared by `Input` and `InputRouter` and is reset with the other run statics.
 */
#include "platform/input/Input.h"

#include <optional>

#include "platform/core/RunStatic.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/Camera.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollView.h"

namespace sf {
namespace {

struct State {
    std::vector<Touch> touches;
    // The finger that acts as the pointer. It can be empty while other fingers are still down,
    // since only a new press fills it.
    std::optional<int> pointerFinger;
    Vec2 pointer;
    float wheel = 0;
    bool pressed = false;
    bool released = false;
    bool back = false;
    bool multiTouch = true;
};

RunStatic<State> state;

Touch* FindTouch(int finger) {
    const auto touch = std::ranges::find(state->touches, finger, &Touch::finger);
    return touch == state->touches.end() ? nullptr : &*touch;
}

void ForgetLastFrame() {
    // An ended touch stays listed for the rest of its frame, so that the game can see it end.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state->touches) touch.phase = TouchPhase::Stationary;
    state->pressed = state->released = state->back = false;
    state->wheel = 0;
}

// The game polls once a frame, so a finger goes down or up only once in each.
bool MustWaitForNextFrame(const InputEvent& event) {
    const Touch* touch = FindTouch(event.finger);
    if (!touch) return false;
    // The ended touch must leave the list before the same finger is added again.
    if (event.kind == InputEvent::Kind::Press) return touch->phase == TouchPhase::Ended;
    // A touch that began or moved in this frame keeps that phase until the next, so a quick tap
    // spans two frames.
    return event.kind == InputEvent::Kind::Release && touch->phase != TouchPhase::Stationary;
}

// The nearest running scroll view at or above a target that `accepts`.
Handle<ScrollView> ScrollViewAround(Handle<PointerTarget> target, auto accepts) {
    // The walk starts at the target's own node, so a scroll view can find itself.
    for (Handle<Node> node = target ? &target->node() : nullptr; node; node = node->Parent()) {
        const Handle<ScrollView> view = node->Get<ScrollView>();
        if (view && view->Running() && accepts(*view)) return view;
    }
    return {};
}

}  // namespace

bool Input::PointerPressed() {
    return state->pressed;
}

bool Input::PointerHeld() {
    return state->pointerFinger.has_value();
}

bool Input::PointerReleased() {
    return state->released;
}

Vec2 Input::PointerPosition() {
    // Keeps the last position after the release.
    return state->pointer;
}

Vec2 Input::PointerInWorld() {
    return Camera::ToWorld(state->pointer);
}

float Input::Wheel() {
    return state->wheel;
}

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}

void Input::SetMultiTouch(bool enabled) {
    state->multiTouch = enabled;
}

bool Input::BackPressed() {
    return state->back;
}

void InputRouter::RunFrame() {
    ForgetLastFrame();
    // One waiting event holds back all those behind it, of other fingers too, which keeps the
    // queue in order.
    while (!queue_.empty() && !MustWaitForNextFrame(queue_.front())) {
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        Deliver(event);
    }
}

void InputRouter::Deliver(const InputEvent& event) {
    const Handle<TextField> field = TextField::Focused();
    switch (event.kind) {
        case InputEvent::Kind::Press:
            return Press(event.finger, event.position);
        case InputEvent::Kind::Move:
            return Move(event.finger, event.position);
        case InputEvent::Kind::Release:
            return Release(event.finger);
        case InputEvent::Kind::Wheel:
            // Turns within one frame add up.
            state->wheel += event.wheel;
            if (const auto view = ScrollViewAround(Screen::TargetAt(event.position), [](auto&) { return true; })) {
                view->TurnWheel(event.wheel);
            }
            return;
        case InputEvent::Kind::Back:
            state->back = true;
            return;
        case InputEvent::Kind::Text:
            if (field) field->Type(event.text);
            return;
        case InputEvent::Kind::Erase:
            if (field) field->EraseLast();
            return;
        case InputEvent::Kind::Submit:
            if (field) field->EndEdit();
            return;
    }
}

void InputRouter::Press(int finger, Vec2 point) {
    // A refused press leaves no grip, so the finger's later moves and release are ignored as well.
    if (grips_.contains(finger) || (!state->multiTouch && !grips_.empty())) return;
    state->touches.push_back({finger, TouchPhase::Began, point});
    if (!state->pointerFinger) {
        state->pointerFinger = finger;
        state->pointer = point;
        state->pressed = true;
    }

    const Handle<PointerTarget> target = Screen::TargetAt(point);
    // Recorded even without a target, since the grip also marks the finger as down.
    grips_[finger] = {target, point};
    // A press anywhere but on the focused field ends its edit, before the new target hears of the
    // press.
    if (const auto field = TextField::Focused(); field && field.Get() != target.Get()) field->EndEdit();
    if (target) target->OnPointerDown(point);
}

void InputRouter::Move(int finger, Vec2 point) {
    const auto held = grips_.find(finger);
    if (held == grips_.end()) return;
    Touch& touch = *FindTouch(finger);
    if (touch.position == point) return;
    touch.position = point;
    // A touch that began in this frame stays `Began`, or the game would miss its start.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
    if (state->pointerFinger == finger) state->pointer = point;

    Grip& grip = held->second;
    // The view judges the whole way from the press, not the last step: from (100, 100) to (100,
    // 130) it is given (0, 30).
    const auto view = ScrollViewAround(grip.target, [&](ScrollView& each) { return each.Claims(point - grip.start); });
    // Once a scroll view holds the grip, no other view takes it over.
    if (view && !dynamic_cast<ScrollView*>(grip.target.Get())) {
        // The grip passes to the view before the old target is told of the cancel. The view then
        // gets its press at the starting point, and the move below brings it up to the finger.
        std::exchange(grip.target, view)->OnPointerCancel();
        view->OnPointerDown(grip.start);
    }
    if (grip.target && grip.target->Running()) grip.target->OnPointerMove(point);
}

void InputRouter::Release(int finger) {
    // Removed before any widget is called, so the finger already counts as lifted in their
    // handlers.
    const auto grip = grips_.extract(finger);
    if (!grip) return;
    Touch& touch = *FindTouch(finger);
    touch.phase = TouchPhase::Ended;
    if (state->pointerFinger == finger) {
        state->pointerFinger.reset();
        state->released = true;
    }
    const Handle<PointerTarget> target = grip.mapped().target;
    // The target may have been destroyed or stopped while the finger was down.
    if (!target || !target->Running()) return;
    // A button whose window has begun to close under the finger, or has been covered, must not act any more.
    const bool outOfReach = dynamic_cast<Button*>(target.Get()) && Screen::TargetAt(touch.position) != target;
    // Sliding off a button cancels it too, as another target or none is then under the finger.
    // Other kinds of target get their release wherever it happens.
    if (outOfReach) return target->OnPointerCancel();
    target->OnPointerUp(touch.position);
}

}  // namespace sf
