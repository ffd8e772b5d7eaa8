/*
 * Plays the app without a window, one fixed step at a time. Input calls post their events to the
 * app and then step a frame, so the app has had a frame to act on them when the call returns.
 * Waiting is counted in frames, not by the wall clock. On top of this, controls are found by name:
 * Tap acts at once, Reveal scrolls first, and Click also waits until the control is enabled and at
 * rest.
 */
#include "drive/Driver.h"

#include "platform/core/Log.h"
#include "platform/render/MemorySurface.h"
#include "platform/render/Rasteriser.h"
#include "platform/scene/DrawOrder.h"
#include "platform/widgets/ScrollView.h"
#include "scenes/GameScenes.h"

namespace sf {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesPerSecond = 60;

// Forces headless services and fills in only what the caller left out, so a test can fix its own
// date or scenes.
AppOptions Headless(AppOptions options) {
    options.services.headless = true;
    if (!options.now) options.now = DateTime::FromSystemClock();
    if (options.scenes.empty()) options.scenes = GameScenes();
    return options;
}

std::int64_t FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, while 0.005 seconds are none.
    return std::llround(seconds * kFramesPerSecond);
}

std::optional<ControlView> Named(const std::vector<ControlView>& controls, std::string_view name) {
    // Searches from the back, so the last of several controls with one name wins.
    const auto found = std::ranges::find(controls.rbegin(), controls.rend(), name, &ControlView::name);
    return found == controls.rend() ? std::nullopt : std::optional(*found);
}

// One notch toward a control that its scroll view hides; false when there is nothing to scroll.
bool ScrollToward(Driver& driver, std::string_view name) {
    // Looks among the active controls, not the reachable ones, because the control sought is out
    // of reach.
    const auto hidden = Named(Screen::ActiveControls(), name);
    const Handle<ScrollView> view = hidden ? hidden->control->node().GetInParents<ScrollView>() : nullptr;
    if (!view) return false;
    const Vec2 centre = CanvasRect(view->node()).Centre();
    const Vec2 offset = hidden->rect.Centre() - centre;
    // Positive means a notch of +1. A control 400 above the view's centre gives 400, and one 400
    // to the right gives -400.
    const float ahead = view->vertical ? offset.y : -offset.x;
    constexpr float kNearEnough = 150;
    // Stops short of the exact centre, since whole notches could swing back and forth around it
    // for ever.
    if (std::abs(ahead) < kNearEnough) return false;
    driver.Wheel(centre, ahead > 0 ? 1 : -1);
    return true;
}

}  // namespace

Driver::Driver(AppOptions options) : app_(Headless(std::move(options))) {}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) app_.Step(Time::kFixedStep);
}

void Driver::Wait(double seconds) {
    // Ends early if the app quits, so no further frames are stepped after that.
    WaitUntil([this] { return app_.HasQuit(); }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last. One that already
    // holds costs no frame, and zero seconds still test it once.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Press(Vec2 point, int finger) {
    app_.Post({Kind::Press, point, finger});
    Step();
}

void Driver::Move(Vec2 point, int finger) {
    app_.Post({Kind::Move, point, finger});
    Step();
}

void Driver::Release(int finger) {
    app_.Post({.kind = Kind::Release, .finger = finger});
    Step();
}

void Driver::Wheel(Vec2 point, float notches) {
    app_.Post({.kind = Kind::Wheel, .position = point, .wheel = notches});
    Step();
}

void Driver::Back() {
    app_.Post({Kind::Back});
    Step();
}

void Driver::Type(std::string_view text) {
    if (!TextField::Focused()) throw DriveError("no text field has the focus");
    // Only backspaces at the front become erase events. The rest goes as one text, and a newline
    // at its end adds a submit after it, all within one frame.
    for (; text.starts_with('\b'); text.remove_prefix(1)) app_.Post({Kind::Erase});
    app_.Post({.kind = Kind::Text, .text = std::string(text)});
    if (text.ends_with('\n')) app_.Post({Kind::Submit});
    Step();
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::TapTwoAtOnce(Vec2 first, Vec2 second) {
    // Posted without a step, so that both presses reach the app in the same frame. The releases
    // are paired in the same way.
    app_.Post({.kind = InputEvent::Kind::Press, .position = second, .finger = 1});
    Press(first);
    app_.Post({.kind = InputEvent::Kind::Release, .finger = 1});
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Four frames move to a quarter, a half, three quarters and the end. With zero frames the
    // finger is lifted where it was pressed.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Driver::Tap(std::string_view name) {
    const auto control = FindControl(name);
    if (control) return TapAt(control->rect.Centre());
    std::string others;
    for (const ControlView& each : Controls()) others += " " + each.name;
    throw DriveError(fmt::format("\"{}\" is not within reach; these are:{}", name, others));
}

void Driver::Reveal(std::string_view name) {
    constexpr int kMostNotches = 200;
    // Each round scrolls one notch. It gives up after 200, or as soon as ScrollToward finds
    // nothing more to scroll.
    for (int notch = 0; !CanTap(name); ++notch) {
        if (notch == kMostNotches || !ScrollToward(*this, name)) {
            throw DriveError(fmt::format("\"{}\" cannot be scrolled within reach", name));
        }
    }
}

void Driver::Click(std::string_view name, double patience) {
    // Long enough for a window's overshoot to turn round, but a control that never rests is tapped all the same.
    constexpr int kFramesStill = 3;
    constexpr int kMostFramesMoving = 45;
    Rect last;
    int still = 0, reachable = 0;
    const auto settled = [&] {
        const auto control = FindControl(name);
        // Wheel steps a frame of its own, so frames spent scrolling come on top of the patience.
        if (!control) ScrollToward(*this, name);
        // A control that vanishes or is disabled starts both counts afresh.
        if (!control || !control->enabled) return still = reachable = 0, false;
        // The first look only records the place. Three more looks at the same place settle it,
        // while a control that keeps moving is accepted at its 45th look.
        still = std::exchange(last, control->rect) == control->rect ? still + 1 : 0;
        return still >= kFramesStill || ++reachable >= kMostFramesMoving;
    };
    // A control still out of reach is left to Tap, whose error lists the names that can be tapped.
    if (!WaitUntil(settled, patience) && CanTap(name)) throw DriveError(fmt::format("\"{}\" stays disabled", name));
    Tap(name);
}

std::vector<ControlView> Driver::Controls() const {
    return Screen::ReachableControls();
}

std::optional<ControlView> Driver::FindControl(std::string_view name) const {
    return Named(Controls(), name);
}

std::vector<std::string> Driver::Texts() const {
    return Screen::VisibleTexts();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Driver::Shot(const std::string& file, float scale) {
    SavePng(Photograph(scale), file);
}

void Driver::Shot(const std::string& file, Vec2 windowSize) {
    SavePng(Photograph(windowSize), file);
}

}  // namespace sf
