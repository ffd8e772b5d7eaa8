/*
 * Turns drags, wheel turns, flings, glides and jumps into calls of `Scroll`, which limits the
 * distance and moves the rows through the derived list's `MoveRows` and `RefreshList`. A derived
 * list calls `Reset` and then `SetScrollRange` before it places its rows.
 */
#include "ui/lists/PooledList.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kPixelsPerWheelNotch = 120;
// Below this a fling moves less than the eye can see.
constexpr float kSlowestFling = 0.1f;

}  // namespace

void PooledList::OnEnable() {
    Restart(watcher_, WatchDrags());
}

void PooledList::OnDisable() {
    watcher_.Stop();
}

bool PooledList::Scroll(float moveDistance) {
    if (!HasRows()) return false;
    const float target = std::clamp(m_currentScroll + moveDistance, m_scrollMinMax.min, m_scrollMinMax.max);
    const float distance = target - m_currentScroll;
    if (distance == 0) return false;

    // A refresh adds only one row, so no step may be longer than that.
    const int steps = static_cast<int>(std::ceil(std::abs(distance) / rowHeight_));
    for (int step = 0; step < steps; ++step) {
        // With rows 100 high, a distance of 250 becomes three steps of about 83, each followed by
        // a refresh that can fill the gap.
        MoveRows(distance / static_cast<float>(steps));
        RefreshList();
    }
    // Taking the target itself keeps rounding errors of the steps out of the position.
    m_currentScroll = target;
    return true;
}

Handle<Node> PooledList::ParentCanvas() const {
    Handle<Node> above = node();
    while (above && !above->IsCanvas()) above = above->Parent();
    return above;
}

Vec2 PooledList::MousePos() const {
    return ParentCanvas()->World().Inverse().Point(Input::PointerPosition());
}

void PooledList::Reset(float rowHeight, float rowPivot) {
    // Running movements would otherwise carry on towards targets of the old list.
    m_scrollCo.Stop();
    glide_.Stop();
    content->DestroyChildren();
    rowHeight_ = rowHeight;
    const float abovePivot = rowHeight * (1 - rowPivot);
    // For a view 600 high and rows of 100 with a central pivot, rows live from -650 to 50, just
    // out of sight at either end. The spawn limits are -550 and -50, where an end row touches the
    // edge from inside.
    m_visibleAreaMinMax = {-content->size.y - abovePivot, abovePivot};
    m_spawnAreaMinMax = {abovePivot - content->size.y, -abovePivot};
}

void PooledList::SetScrollRange(float min, float max) {
    // A short list gives a `max` below `min`; raising it leaves a range of zero length, which also
    // keeps the bounds valid for `std::clamp`.
    m_scrollMinMax = {min, std::max(min, max)};
    m_currentScroll = min;
}

float PooledList::ScrollThatCentres(int index, float pitch, float first) const {
    const float centred = first - content->size.y / 2 + (static_cast<float>(index) + 0.5f) * pitch;
    // With `first` -50, a view of 600 and a pitch of 100, index 10 gives 700, while index 0 gives
    // -300 and is raised to -50. The upper limit is applied last, so it wins even when `first`
    // lies above it.
    return std::min(std::max(centred, first), m_scrollMinMax.max);
}

void PooledList::Glide(float target, float seconds) {
    m_scrollCo.Stop();
    Restart(glide_, GlideTo(target, seconds));
}

void PooledList::Jump(float target) {
    m_scrollCo.Stop();
    glide_.Stop();
    Scroll(target - m_currentScroll);
}

Vec2 PooledList::TopLeft() const {
    const Rect view = content->LocalRect();
    return {view.min.x, view.max.y};
}

Routine PooledList::WatchDrags() {
    for (;;) {
        if (Input::PointerPressed()) {
            // Waiting for the whole drag keeps the wheel from being read during it.
            co_await Drag();
        } else {
            Scroll(-Input::Wheel() * kPixelsPerWheelNotch);
        }
        co_await NextFrame();
    }
}

Routine PooledList::Drag() {
    m_scrollCo.Stop();
    float followed = MousePos().y;
    float lastMove = 0;
    co_await NextFrame();
    while (Input::PointerHeld()) {
        const float pointer = MousePos().y;
        lastMove = 0;
        // At a limit `followed` stays put, so the pointer must come back past it before the rows
        // move again. `lastMove` is then 0, as it is for a pointer at rest, and the release starts
        // no fling.
        if (Scroll(pointer - followed)) {
            lastMove = pointer - followed;
            followed = pointer;
        }
        co_await NextFrame();
    }
    Restart(m_scrollCo, ScrollCo(lastMove));
}

Routine PooledList::ScrollCo(float distance) {
    while (std::abs(distance) > kSlowestFling) {
        // At a rate of 0.135 a move of 40 shrinks to 34.6, then to about 29.9. The fling also ends
        // as soon as the list reaches a limit.
        distance -= distance * Clamp01(decelerationRate);
        if (!Scroll(distance)) co_return;
        co_await NextFrame();
    }
}

Routine PooledList::GlideTo(float target, float seconds) {
    const float start = m_currentScroll;
    // Each step is measured from the current position, so other scrolling during the glide does
    // not shift where it ends.
    co_await Tween(seconds, [&](float t) { Scroll(Lerp(start, target, t) - m_currentScroll); });
}

}  // namespace sf
