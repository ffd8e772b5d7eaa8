#pragma once

#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

enum class Align { Left, Centre, Right };

/// Lengths are canvas pixels, in the world too.
struct TextStyle {
    float size = 44;
    Rgba colour{};
    Align align = Align::Centre;
    /// The width of the dark edge as a share of the size; 0 for none.
    float edge = 0.09f;
    Rgba edgeColour = Rgba::Hex(0x171338, 0.8f);
    /// Breaks lines at the box's width. Text that still does not fit its box shrinks.
    bool wrap = false;
};

/// Draws in the space of the node being drawn, under its tint and clipping.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches a picture over a rectangle, keeping a sliced one's borders; no picture gives plain colour.
    /// Only the part inside `shown` is drawn.
    virtual void Picture(Sprite sprite, const Rect& rect, Rgba colour, const Rect& shown) = 0;
    /// A picture centred on a point and turned, for things that are many and change size.
    virtual void Stamp(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Rgba colour) = 0;
    /// Text centred on the box's height; a box without width or height does not bound that way.
    virtual void Text(std::string_view text, const Rect& box, const TextStyle& style) = 0;
};

/// A component that shows. A node's visuals are drawn in the order added, before its children's.
class Visual : public Component {
public:
    virtual void Draw(Painter& painter) const = 0;
    /// It fills its node's rectangle and nothing shows through.
    virtual bool Opaque() const { return false; }
};

/// The size in canvas pixels of a text; a `width` above 0 wraps it.
Vec2 MeasureText(std::string_view text, float size, float width = 0);

}  // namespace sf
