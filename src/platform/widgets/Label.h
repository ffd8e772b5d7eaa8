#pragma once

#include <string>

#include "platform/render/Painter.h"

namespace sf {

/// UTF-8 text in the world or the interface. It keeps inside its node's rectangle; on a node without one it is
/// aligned to the node's position.
class Label : public Visual {
public:
    explicit Label(std::string content = {}, TextStyle look = {}) : text(std::move(content)), style(look) {}

    std::string text;
    TextStyle style;

    void SetNumber(long long number) { text = std::to_string(number); }

    void Draw(Painter& painter) const override;
};

}  // namespace sf
