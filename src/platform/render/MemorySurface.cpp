/*
 * Implements a surface in main memory: textures are bitmaps found by their index, and a quad is
 * painted by walking the picture's pixels and mapping them back into the quad. Colours are blended
 * as floats from 0 to 255 and rounded when stored. A texture must be added before anything is
 * uploaded to it or drawn from it. Photograph runs one whole frame through such a surface.
 */
#include "platform/render/MemorySurface.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"

namespace sf {
namespace {

// Channels from 0 to 255.
Rgba Widen(Pixel pixel) {
    return {1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a};
}

std::uint8_t Narrow(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel + 0.5f, 0.0f, 255.0f));
}

// Texel centres lie at half coordinates. At x = 3.75 the left neighbour is texel 3 and the share
// 0.25, so texel 4 counts for a quarter. The texture must be at least 2 by 2, or the clamps have
// no valid range.
Rgba Sample(const Bitmap& texture, Vec2 at) {
    const int x = std::clamp(static_cast<int>(at.x - 0.5f), 0, texture.width - 2);
    const int y = std::clamp(static_cast<int>(at.y - 0.5f), 0, texture.height - 2);
    const Vec2 share = at - Vec2{x + 0.5f, y + 0.5f};
    const auto row = [&](int line) {
        return Lerp(Widen(texture.At(x, line)), Widen(texture.At(x + 1, line)), share.x);
    };
    return Lerp(row(y), row(y + 1), share.y);
}

}  // namespace

MemorySurface::MemorySurface(int width, int height) : picture_(width, height) {
    std::ranges::fill(picture_.pixels, Pixel{0, 0, 0, 255});
}

// Rows are added as they are filled: a page is mostly empty.
void MemorySurface::AddTexture(int width, int) {
    textures_.emplace_back(width, 0);
}

void MemorySurface::Upload(int texture, int x, int y, const Bitmap& bitmap) {
    Bitmap& page = textures_[texture];
    page.height = std::max(page.height, y + bitmap.height);
    // A page's width stays fixed, so growing it at the end leaves the rows already there in place.
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
    for (int row = 0; row < bitmap.height; ++row) std::copy_n(&bitmap.At(0, row), bitmap.width, &page.At(x, y + row));
}

void MemorySurface::Draw(int texture, const Rect& clip, std::span<const Quad> quads) {
    // Fill writes without checking bounds, so the clip is cut to the picture first.
    const Rect inside = clip.Intersection({{0, 0}, {picture_.width, picture_.height}});
    for (const Quad& quad : quads) Fill(textures_[texture], inside, quad);
}

void MemorySurface::Fill(const Bitmap& texture, const Rect& clip, const Quad& quad) {
    // Off the pixel's centre by a hair, so that one on the seam of two quads belongs to exactly one.
    constexpr float kCentre = 0.5031f;
    const Rect area = quad.place.Bounds({{0, 0}, {1, 1}}).Intersection(clip);
    const Affine toSquare = quad.place.Inverse();
    if (area.Empty() || toSquare.xAxis == Vec2{}) return;

    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(std::ceil(area.max.y)); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(std::ceil(area.max.x)); ++x) {
            const Vec2 share = toSquare.Direction(Vec2{x + kCentre, y + kCentre} - quad.place.origin);
            if (share.x < 0 || share.x >= 1 || share.y < 0 || share.y >= 1) continue;
            const Rgba colour = Sample(texture, quad.source.min + quad.source.Size() * share) * quad.colour;
            if (colour.a <= 0) continue;
            Pixel& pixel = picture_.At(x, y);
            // Alpha is on the 0 to 255 scale too, and the result stays opaque.
            const Rgba mixed = Lerp(Widen(pixel), colour, std::min(colour.a / 255, 1.0f));
            pixel = {Narrow(mixed.r), Narrow(mixed.g), Narrow(mixed.b), 255};
        }
    }
}

Bitmap Photograph(float scale) {
    return Photograph(kCanvasSize * scale);
}

Bitmap Photograph(Vec2 size) {
    MemorySurface surface(static_cast<int>(size.x), static_cast<int>(size.y));
    Renderer(surface, Atlas::Patience::Wait).DrawFrame(size);
    return surface.Picture();
}

}  // namespace sf
