#pragma once

#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace sf {

/// A text broken into lines at a size that fits its box; lengths are canvas pixels.
struct TextLayout {
    /// The distance between baselines, and the height of a capital, as shares of the size.
    static constexpr float kLineHeight = 1.22f;
    static constexpr float kCapitalHeight = 0.7f;

    struct Line {
        std::u32string letters;
        float width = 0;
    };

    /// A box without width or height does not bound that way.
    static TextLayout Fit(std::string_view text, float size, Vec2 box, bool wrap);

    Vec2 Extent() const;

    float size = 0;
    std::vector<Line> lines;
};

}  // namespace sf
