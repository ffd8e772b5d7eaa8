#pragma once

#include <deque>
#include <map>

#include "platform/input/Input.h"
#include "platform/widgets/Controls.h"

namespace sf {

/// Turns posted events into the frame's `Input` and takes presses to what lies under them.
class InputRouter {
public:
    void Post(InputEvent event) { queue_.push_back(std::move(event)); }
    void RunFrame();

private:
    /// What a finger came down on, and where.
    struct Grip {
        Handle<PointerTarget> target;
        Vec2 start;
    };

    void Deliver(const InputEvent& event);
    void Press(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Release(int finger);

    std::deque<InputEvent> queue_;
    std::map<int, Grip> grips_;
};

}  // namespace sf
