#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sf {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the canvas: pixels from its centre, y upward.
    Vec2 position{};
};

/// This frame's input, whatever lies under it. The mouse is a finger; the pointer is the finger that came down first.
namespace Input {

/// It went down, is down, or came up in this frame. A press always lasts at least one frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// On the canvas; after a release, where it was last.
Vec2 PointerPosition();
Vec2 PointerInWorld();
/// Notches that the wheel turned in this frame; away from the player is positive.
float Wheel();

/// Every finger on the screen, and those that left it in this frame.
const std::vector<Touch>& Touches();
/// While off, fingers beyond the first are ignored. On when a run starts.
void SetMultiTouch(bool enabled);

/// The back key went down in this frame.
bool BackPressed();

}  // namespace Input

/// What a window or a driver feeds the game.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Text, Erase, Submit };

    Kind kind = Kind::Press;
    Vec2 position{};
    int finger = 0;
    float wheel = 0;
    std::string text{};
};

}  // namespace sf
