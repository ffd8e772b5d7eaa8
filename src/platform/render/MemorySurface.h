#pragma once

#include <string>
#include <vector>

#include "platform/render/Surface.h"

namespace sf {

/// Draws into a picture in memory, filtering as a graphics card does. It starts black.
class MemorySurface : public Surface {
public:
    MemorySurface(int width, int height);

    const Bitmap& Picture() const { return picture_; }

    void AddTexture(int width, int height) override;
    void Upload(int texture, int x, int y, const Bitmap& bitmap) override;
    void DropTextures() override { textures_.clear(); }
    void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override;

private:
    void Fill(const Bitmap& texture, const Rect& clip, const Quad& quad);

    Bitmap picture_;
    std::vector<Bitmap> textures_;
};

/// The running game's current frame, at a share of the canvas's size.
Bitmap Photograph(float scale);
/// The same as a window of that many pixels shows it, letterboxed.
Bitmap Photograph(Vec2 size);

}  // namespace sf
