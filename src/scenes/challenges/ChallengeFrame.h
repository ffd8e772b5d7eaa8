#pragma once

#include <string>
#include <string_view>

#include "challenges/framework/Minigame.h"
#include "platform/scene/Node.h"

namespace sf {

class MinigameSettings;

// Where things are in a challenge, in world units.
namespace challenge {
inline constexpr Rect kField{{-6.75f, -8}, {6.75f, 8.5f}};
inline constexpr float kCellSize = 1.5f;
inline constexpr float kBallRadius = 0.2f;
inline constexpr float kLaunchY = -7.55f;
/// Canvas pixels: the row of read-outs above the field, and the free strip below it.
inline constexpr float kReadoutY = 712;
inline constexpr float kUnderFieldY = -705;
}  // namespace challenge

/// The parts of a challenge's scene that its own builder goes on with.
struct ChallengeFrame {
    MinigameSettings& settings;
    /// The parent of the game's objects, drawn over the field.
    Node& world;
    /// Solid, just under the field, with no rule on it yet.
    Node& floor;
    /// The interface canvas under the panels.
    Node& hud;
};

/// Builds what every challenge has: sky, field, walls, title, and the pause, information and end panels.
ChallengeFrame BuildChallengeFrame(Node& root, MinigameBase& game);

/// A label on a pill. Its animator has the triggers "pulse" and "Pulse".
struct Readout {
    Node& node;
    Label& label;
    Animator& anim;
};

/// Adds one to the row above the field; `icon` may be empty.
Readout AddReadout(const ChallengeFrame& frame, float x, float width, std::string_view icon);

/// A line of advice under the field.
Label& AddHintLine(Node& hud, std::string text);

}  // namespace sf
