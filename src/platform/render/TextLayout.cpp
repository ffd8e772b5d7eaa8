/*
 * Breaks text greedily into lines and shrinks it until the lines fit a box. `Fit` and
 * `MeasureText` decode the UTF-8 and pass the letters to `Break`, which asks `FirstLineLength` for
 * the end of each line in turn. `Fit` repeats this at ever smaller sizes, since a smaller size can
 * also move the breaks, and judges each result by its `Extent`.
 */
#include "platform/render/TextLayout.h"

#include "platform/core/Utf8.h"
#include "platform/render/Rasteriser.h"

namespace sf {
namespace {

constexpr float kSmallestSize = 8;
constexpr float kShrinkStep = 0.94f;

float Width(std::u32string_view letters, float size) {
    float width = 0;
    for (const char32_t letter : letters) width += GlyphAdvance(letter);
    return width * size;
}

// How many letters go on the first line: up to a line break, or to the last space within `width`.
std::size_t FirstLineLength(std::u32string_view letters, float size, float width) {
    const std::u32string_view paragraph = letters.substr(0, letters.find(U'\n'));
    // A width of zero or less means no wrapping: only line breaks end a line.
    if (width <= 0) return paragraph.size();
    // The first word is taken unmeasured, so one wider than `width` overhangs instead of being
    // split.
    std::size_t length = std::min(paragraph.find(U' '), paragraph.size());
    while (length < paragraph.size()) {
        // Tries one more word at a time: for "to be or" the lengths are 2, 5 and 8.
        const std::size_t longer = std::min(paragraph.find(U' ', length + 1), paragraph.size());
        if (Width(paragraph.substr(0, longer), size) > width) break;
        length = longer;
    }
    return length;
}

TextLayout Break(std::u32string_view letters, float size, float width) {
    TextLayout layout{size};
    while (true) {
        const std::u32string_view line = letters.substr(0, FirstLineLength(letters, size, width));
        layout.lines.push_back({std::u32string(line), Width(line, size)});
        // Tested after the push, so empty text still gives one empty line, and so does a line
        // break at the very end.
        if (line.size() == letters.size()) return layout;
        // The extra one drops the space or line break the line stopped at; it also ensures
        // progress when the line is empty.
        letters.remove_prefix(line.size() + 1);
    }
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, float size, Vec2 box, bool wrap) {
    const std::u32string letters = DecodeUtf8(text);
    for (;; size *= kShrinkStep) {
        TextLayout layout = Break(letters, size, wrap ? box.x : 0);
        const Vec2 extent = layout.Extent();
        const bool fits = (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
        // The floor is tested after the layout, so the last size can fall just below it: 10 goes
        // through 9.4, 8.84 and 8.31 to about 7.81, which is returned even if it does not fit.
        if (fits || size <= kSmallestSize) return layout;
    }
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // One size for the first line and 1.22 for each further one: three lines at size 10 are 34.4
    // high.
    return {width, size * (1 + kLineHeight * static_cast<float>(lines.size() - 1))};
}

Vec2 MeasureText(std::string_view text, float size, float width) {
    return Break(DecodeUtf8(text), size, width).Extent();
}

}  // namespace sf
