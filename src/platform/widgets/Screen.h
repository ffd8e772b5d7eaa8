#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Controls.h"

namespace sf {

/// A control as it stands on the canvas.
struct ControlView {
    std::string name;
    Rect rect;
    bool enabled = true;
    Handle<Control> control;
};

/// What the player sees and can press.
namespace Screen {

/// What a press at a canvas point would reach.
Handle<PointerTarget> TargetAt(Vec2 point);
/// The controls that a press at their centre would reach.
std::vector<ControlView> ReachableControls();
/// Every active control, also those covered or scrolled away.
std::vector<ControlView> ActiveControls();
std::vector<std::string> VisibleTexts();

}  // namespace Screen
}  // namespace sf
