#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace sf {

/// The first five are the brick colours, in their order. Green is the main action, blue a second one, yellow an offer.
enum class Colour { Purple, Green, Red, Yellow, Blue, Teal, Steel, Night };

namespace kit {

constexpr Rgba kWhite{};
constexpr Rgba kInk = Rgba::Hex(0x171338);
/// Second-rank text on a panel.
constexpr Rgba kMuted = Rgba::Hex(0xBDB7F5);
constexpr Rgba kGold = Rgba::Hex(0xFFDF66);
constexpr Rgba kCyan = Rgba::Hex(0x7FF0FF);
/// Frames and dividers.
constexpr Rgba kLine = Rgba::Hex(0x6C63D8);

/// The three shades of a colour.
Rgba Light(Colour colour);
Rgba Main(Colour colour);
Rgba Lip(Colour colour);

/// "purple", as in the names of pictures.
std::string_view NameOf(Colour colour);

/// A sliced slab with lip and shine, a round one, and a sliced progress bar's filling.
Sprite SlabSprite(Colour colour);
Sprite RoundSprite(Colour colour);
Sprite BarSprite(Colour colour);

}  // namespace kit
}  // namespace sf
