#pragma once

#include <string>

#include "platform/Engine.h"
#include "scenes/kit/Palette.h"

// Each of these adds a child to `parent` and gives its main component; `.node()` is the child.
// Labels and images serve the world as well: `at`, `box` and a picture's size are in the parent's units.

namespace sf::kit {

struct LabelOptions {
    Vec2 at{};
    float size = 44;
    Rgba colour{};
    /// The text shrinks to stay inside it. Without one, `at` is where the text is aligned to.
    Vec2 box{};
    Align align = Align::Centre;
    bool wrap = false;
    /// The dark edge; dark text looks better without.
    bool edge = true;
};
Label& AddLabel(Node& parent, std::string text, const LabelOptions& options = {});
/// Wrapped body text.
Label& AddParagraph(Node& parent, std::string text, Vec2 at, Vec2 box, float size = 40);

/// The node is named after the picture's file: "icons/coin" gives "coin". No size means the natural one.
Image& AddImage(Node& parent, Sprite sprite, Vec2 at = {}, Vec2 size = {}, Rgba tint = {});
/// The same on a node with a name of its own, for the parts that an animation moves.
Image& AddPart(Node& parent, std::string name, Sprite sprite, Vec2 at = {}, Vec2 size = {}, Rgba tint = {});
Image& AddIcon(Node& parent, Sprite sprite, Vec2 at, float size);
/// A rectangle of plain colour.
Image& AddFill(Node& parent, Rgba colour, Vec2 at, Vec2 size);
/// Plain colour over the whole canvas and the bars of the window beside it.
Image& AddBackdrop(Node& parent, Rgba colour);
Image& AddGlow(Node& parent, Rgba colour, Vec2 at, float size);
/// A glow with slowly turning rays, to stand behind a prize.
Node& AddRays(Node& parent, Vec2 at, float size, Rgba colour = kGold);

/// Surfaces to put things on: a coloured slab, a raised card, and a sunken well.
Node& AddSlab(Node& parent, Colour colour, Vec2 at, Vec2 size);
Node& AddCard(Node& parent, Vec2 at, Vec2 size);
Node& AddWell(Node& parent, Vec2 at, Vec2 size);
/// A slab with a heading on it.
Label& AddRibbon(Node& parent, std::string text, Vec2 at, Vec2 size = {620, 140}, Colour colour = Colour::Purple);
/// A white speech bubble with dark wrapped text.
Label& AddBubble(Node& parent, std::string text, Vec2 at, Vec2 size);

/// A labelled widget: `node` is all of it.
struct Labelled {
    Node& node;
    Label& label;
    Image& image;
};
/// A dark pill with an icon over its left end and a number in it.
Labelled AddCounter(Node& parent, Sprite icon, Vec2 at, float width = 220, std::string text = "0");
/// An icon and a text side by side, which stay centred together as the text changes.
Labelled AddAmount(Node& parent, Sprite icon, std::string text, Vec2 at, float size = 56, Rgba colour = {});
/// A disc with a white rim for a count or an alert: night, red, yellow or green.
Labelled AddBadge(Node& parent, std::string text, Vec2 at, Colour colour = Colour::Night, float size = 68);
/// A small dark caption, as under a round button.
Labelled AddTag(Node& parent, std::string text, Vec2 at, float width = 150);

struct ProgressBar {
    Node& node;
    /// Set its `fillAmount`.
    Image& fill;
    /// In the middle of the bar; empty at first.
    Label& label;
};
ProgressBar AddProgressBar(Node& parent, Vec2 at, Vec2 size = {700, 44}, Colour colour = Colour::Teal);

/// Scrolls sideways when `contentSize` is wider than `size`, otherwise up and down; it starts at the top or left.
/// Children of its `content` are placed from the content's centre.
ScrollView& AddScrollArea(Node& parent, Vec2 at, Vec2 size, Vec2 contentSize);

/// A sunken box of editable text.
TextField& AddTextField(Node& parent, std::string controlName, Vec2 at, Vec2 size = {560, 110});

/// A clear sheet over the whole screen that keeps presses from what lies behind.
Node& AddBlocker(Node& parent);
/// The same, dark.
Image& AddShade(Node& parent, float alpha = 0.6f);

/// The twinkling night sky. Outside a canvas it gets one of its own, behind the whole world.
Node& AddSky(Node& parent);

/// The centre of item `index` in a row of `count`, `step` apart and centred on 0.
constexpr float Spread(int index, int count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

}  // namespace sf::kit
