/*
 * Looks up a colour's three shades and its name in one table, and builds the paths of coloured
 * pictures from that name.
 */
#include "scenes/kit/Palette.h"

#include <array>

namespace sf::kit {
namespace {

struct Swatch {
    std::string_view name;
    std::uint32_t light, main, lip;
};

// The rows follow the order of Colour, whose value is the index: Blue is 4 and finds the fifth
// row. A colour added at the end of the enum needs a row here too, or `at` throws
// std::out_of_range.
constexpr std::array<Swatch, 8> kSwatches{{
    {"purple", 0xB68CFF, 0x8250F0, 0x5A2FC0},
    {"green", 0x6BE58C, 0x22B85C, 0x14823F},
    {"red", 0xFF8593, 0xF0445E, 0xB82440},
    {"yellow", 0xFFDF66, 0xF5A91B, 0xB87408},
    {"blue", 0x6FD0FF, 0x2492F0, 0x1663B8},
    {"teal", 0x6FF2DD, 0x17BFB0, 0x0C857C},
    {"steel", 0xC9D3EA, 0x8792B5, 0x59628A},
    {"night", 0x4A4496, 0x35307A, 0x221E55},
}};

const Swatch& SwatchOf(Colour colour) {
    return kSwatches.at(static_cast<std::size_t>(colour));
}

}  // namespace

Rgba Light(Colour colour) {
    return Rgba::Hex(SwatchOf(colour).light);
}

Rgba Main(Colour colour) {
    return Rgba::Hex(SwatchOf(colour).main);
}

Rgba Lip(Colour colour) {
    return Rgba::Hex(SwatchOf(colour).lip);
}

std::string_view NameOf(Colour colour) {
    return SwatchOf(colour).name;
}

Sprite SlabSprite(Colour colour) {
    return std::string("ui/slab_").append(NameOf(colour));
}

Sprite RoundSprite(Colour colour) {
    return std::string("ui/round_").append(NameOf(colour));
}

Sprite BarSprite(Colour colour) {
    return std::string("ui/bar_").append(NameOf(colour));
}

}  // namespace sf::kit
