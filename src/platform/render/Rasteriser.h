#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

namespace sf {

/// A picture at a width in pixels.
Bitmap RasterisePicture(const SpriteInfo& picture, int width);

/// A white letter, and its top left corner from the pen on the baseline, y downward.
struct Glyph {
    Bitmap bitmap;
    Vec2 offset;
};
/// `edge` fattens it by that many pixels all round.
Glyph RasteriseGlyph(char32_t letter, int size, int edge);
/// How far the pen moves, as a share of the size.
float GlyphAdvance(char32_t letter);

/// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace sf
