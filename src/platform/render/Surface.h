#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace sf {

/// Straight alpha, in this order in memory.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 0;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A parallelogram of a texture. On a surface y grows downward.
struct Quad {
    /// Takes the unit square to the surface's pixels.
    Affine place;
    /// In texels; `min` lands on the square's origin.
    Rect source;
    Rgba colour;
};

/// What frames are drawn on: a window, or a picture in memory.
class Surface {
public:
    virtual ~Surface() = default;

    /// Textures are numbered from 0 in the order added.
    virtual void AddTexture(int width, int height) = 0;
    virtual void Upload(int texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void DropTextures() = 0;
    /// One draw call.
    virtual void Draw(int texture, const Rect& clip, std::span<const Quad> quads) = 0;
};

}  // namespace sf
