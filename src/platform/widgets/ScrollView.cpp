/*
 * Scrolls the content by moving its node, with every move passing through MoveTo, which keeps it
 * in range. Pointer moves shift the content at once and add up their travel; OnAnimate turns that
 * sum into a speed while the finger is down and lets the content glide on after it lifts. Setting
 * a position, centring, the wheel and a new press all stop the glide first.
 */
#include "platform/widgets/ScrollView.h"

namespace sf {
namespace {

constexpr float kDragThreshold = 24;
constexpr float kPixelsPerNotch = 140;
constexpr float kGlideFriction = 4;
constexpr float kSlowestGlide = 20;
// The share of the finger's latest speed that a glide takes each frame.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

// Multiplying by this removes movement along an axis that is switched off.
Vec2 ScrollView::Axes() const {
    return {horizontal ? 1 : 0, vertical ? 1 : 0};
}

// Where the content may be; content smaller than the view rests at the top left.
Rect ScrollView::Range() const {
    // With a view from 0 to 100 and content from 0 to 300, the content's position may run from
    // -200 to 0. Content only 60 long would give 40 to 0, a reversed range; the two lines below
    // close it to 0 across and 40 up. MoveTo needs this, as std::clamp must not get a minimum
    // above its maximum.
    const Rect view = node().LocalRect();
    const Rect own = content->LocalRect();
    Rect range{view.max - own.max, view.min - own.min};
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

void ScrollView::MoveTo(Vec2 position) {
    const Rect range = Range();
    // An axis that is switched off may still be set by the rules, but is never put out of range by this.
    const Vec2 now = content->Position();
    content->SetPosition({horizontal || position.x != now.x ? std::clamp(position.x, range.min.x, range.max.x) : now.x,
                          vertical || position.y != now.y ? std::clamp(position.y, range.min.y, range.max.y) : now.y});
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Content moves against the scrolling, so the share is measured down from range.max: in a
    // range of -200 to 0, position -50 gives 0.25. An axis without room gives 0 instead of
    // dividing by zero.
    const Vec2 travel = range.max - content->Position();
    const Vec2 length = range.Size();
    return {length.x > 0 ? travel.x / length.x : 0, length.y > 0 ? travel.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 share) {
    const Rect range = Range();
    StopMovement();
    MoveTo(range.max - range.Size() * share);
}

void ScrollView::CentreOn(const Node& target) {
    // The target's distance from the view's middle, in the view's own units; the content must move
    // by its opposite.
    const Vec2 offset = node().World().Inverse().Point(target.WorldPosition()) - node().LocalRect().Centre();
    StopMovement();
    MoveTo(content->Position() - offset * Axes());
}

bool ScrollView::Claims(Vec2 travel) const {
    // Only travel along a switched-on axis counts: in a vertical view {30, 10} measures 10 and
    // claims nothing.
    return (travel * Axes()).Length() > kDragThreshold;
}

void ScrollView::TurnWheel(float notches) {
    // Positive notches move the content down and so show what is above. The vertical axis wins
    // when both are on.
    const Vec2 direction = vertical ? Vec2{0, -1} : Axes();
    StopMovement();
    MoveTo(content->Position() + direction * (notches * kPixelsPerNotch));
}

void ScrollView::OnPointerDown(Vec2 point) {
    dragging_ = true;
    lastPoint_ = point;
    StopMovement();
}

void ScrollView::OnPointerMove(Vec2 point) {
    // The exchange yields the previous point while storing the new one, so each move counts once.
    const Vec2 travel = node().World().Inverse().Direction(point - std::exchange(lastPoint_, point)) * Axes();
    frameTravel_ += travel;
    MoveTo(content->Position() + travel);
}

void ScrollView::OnAnimate() {
    const float seconds = Time::Delta(Clock::Real);
    // Emptied before the early return, so that old travel never counts towards a later frame's
    // speed.
    const Vec2 travel = std::exchange(frameTravel_, {});
    if (!content || seconds <= 0) return;
    if (dragging_) {
        // Blending also lets a resting finger lose speed: from 1000 it falls to 600, then 360, so
        // a pause before lifting shortens the glide.
        velocity_ = Lerp(velocity_, travel / seconds, kSpeedSmoothing);
        return;
    }
    velocity_ = velocity_.Length() < kSlowestGlide ? Vec2{} : velocity_ * std::exp(-kGlideFriction * seconds);
    MoveTo(content->Position() + velocity_ * Axes() * seconds);
}

}  // namespace sf
