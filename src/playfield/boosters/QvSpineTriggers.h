#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace sf {

/// Turns the events of its node's `Animator` into game effects: a booster's strike, the end of its animation, the
/// stars' idle loop and the monster's bite.
class QvSpineTriggers : public Component {
public:
    void OnStart() override;

private:
    void HandleEvent(std::string_view name);
};

}  // namespace sf
