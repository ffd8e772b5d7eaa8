/*
 * Turns an image's sprite, fit, fill and colour into painter calls, each with the rectangle the
 * picture is laid out in and the part of it that shows. Opaque judges from the same fields whether
 * the image hides what lies behind it.
 */
#include "platform/widgets/Image.h"

#include "platform/scene/Node.h"

namespace sf {
namespace {

// Cuts from the side opposite the one named: a rectangle from 0 to 200 at 0.25 FromLeft loses 150
// from max.x and keeps 0 to 50.
Rect Filled(Rect rect, Image::Fill fill, float amount) {
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    if (fill == Image::Fill::FromLeft) rect.max.x -= missing.x;
    if (fill == Image::Fill::FromRight) rect.min.x += missing.x;
    if (fill == Image::Fill::FromBottom) rect.max.y -= missing.y;
    if (fill == Image::Fill::FromTop) rect.min.y += missing.y;
    return rect;
}

}  // namespace

bool Image::Opaque() const {
    if (colour.a < 1 || fillAmount < 1) return false;
    // Contain can leave bare strips beside the sprite, so it counts only at the sprite's own size.
    return !sprite || (sprite.Info().opaque && (fit == Fit::Stretch || node().size == sprite.Info().size));
}

void Image::Draw(Painter& painter) const {
    const Vec2 natural = sprite ? sprite.Info().size * node().UnitsPerPixel() : Vec2{};
    const Vec2 size = node().size == Vec2{} ? natural : node().size;
    Rect rect{-node().pivot * size, size - node().pivot * size};
    if (rect.Empty()) return;

    if (sprite && fit == Fit::Tile) {
        const Vec2 tile = natural * (size.x / natural.x);
        for (Vec2 corner = rect.min; corner.y < rect.max.y; corner.y += tile.y) {
            // The top copy may reach past the node; the filled rectangle cuts it off.
            painter.Picture(sprite, {corner, corner + tile}, colour, Filled(rect, fill, fillAmount));
        }
        return;
    }

    const bool sliced = sprite && sprite.Info().Sliced();
    if (sprite && !sliced && fit == Fit::Contain) {
        rect = Rect::Around(rect.Centre(), natural * std::min(size.x / natural.x, size.y / natural.y));
    }
    const Rect shown = Filled(rect, fill, fillAmount);
    // A sliced picture is laid out in the shown part itself, others in full and then cut.
    painter.Picture(sprite, sliced ? shown : rect, colour, shown);
}

}  // namespace sf
