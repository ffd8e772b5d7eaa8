#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Node.h"

namespace sf {

/// Keeps a piece of a screen in step with the rule that it shows, for as long as its node is active.
class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

    void OnAnimate() override { refresh_(); }

private:
    std::function<void()> refresh_;
};

}  // namespace sf
