#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/App.h"

namespace sf {

/// A command could not be carried out; the game is unharmed.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game without a window or a sound card, in simulated time, worked only through its input.
/// Points are on the canvas as the game knows it: pixels from its centre, y upward.
class Driver {
public:
    /// Runs the game's own scenes unless the options bring others.
    explicit Driver(AppOptions options);

    App& app() { return app_; }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// One frame each.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Wheel(Vec2 point, float notches);
    void Back();
    /// Leading backspaces erase, and a closing line break is the Enter key.
    void Type(std::string_view text);

    void TapAt(Vec2 point);
    /// Two fingers press and lift in the same frames.
    void TapTwoAtOnce(Vec2 first, Vec2 second);
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    /// Presses and releases at a control's centre; it must be within reach now.
    void Tap(std::string_view name);
    /// Turns the wheel over the scroll view that holds a control until it is within reach.
    void Reveal(std::string_view name);
    /// As a player would: waits for the control to be shown, usable and still, scrolls to it if need be, and taps it.
    void Click(std::string_view name, double patience = 15);

    /// The controls that a press at their centre would reach now.
    std::vector<ControlView> Controls() const;
    std::optional<ControlView> FindControl(std::string_view name) const;
    bool CanTap(std::string_view name) const { return FindControl(name).has_value(); }
    /// Every visible label's text.
    std::vector<std::string> Texts() const;
    /// Whether a visible label contains a text.
    bool Shows(std::string_view text) const;

    /// Draws the current frame into a PNG file, at a share of the canvas's size.
    void Shot(const std::string& file, float scale = 1);
    /// The same as a window of that many pixels shows it, letterbox and all.
    void Shot(const std::string& file, Vec2 windowSize);

private:
    App app_;
};

}  // namespace sf
