#pragma once

#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/Painter.h"
#include "platform/scene/DrawOrder.h"

namespace sf {

struct TextLayout;

/// Where the canvas lies in a surface of that many pixels: as large as fits, in the middle.
Rect FitCanvas(Vec2 surfaceSize);

/// Draws the running game onto a surface, in as few batches as textures and clipping allow.
class Renderer : private Painter {
public:
    explicit Renderer(Surface& surface, Atlas::Patience patience = Atlas::Patience::Draft)
        : surface_(surface), atlas_(surface, patience) {}

    /// Draws the canvas as large as fits in the middle of a surface of that many pixels, and gives the number of
    /// draw calls.
    int DrawFrame(Vec2 surfaceSize);
    /// The surface has lost its textures.
    void ForgetTextures() { atlas_.Clear(); }

private:
    void Picture(Sprite sprite, const Rect& rect, Rgba colour, const Rect& shown) override;
    void Stamp(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Rgba colour) override;
    void Text(std::string_view text, const Rect& box, const TextStyle& style) override;

    void DrawNode(const PlacedNode& placed);
    void BeginNode(const PlacedNode& placed);
    bool OutOfSight(const Rect& rect) const;
    const Atlas::Entry& Rasterised(const SpriteInfo& picture, float magnification, int stepsPerDoubling);
    void Slices(const SpriteInfo& picture, const Rect& rect, Rgba colour);
    void Letters(const TextLayout& layout, const Rect& box, Align align, float edge, Rgba colour);
    void Patch(int texture, const Rect& source, const Rect& rect, Rgba colour);
    void Add(int texture, Quad quad);
    void Flush();

    Surface& surface_;
    Atlas atlas_;
    Affine canvasToSurface_;
    float pixelScale_ = 0;

    // Of the node being drawn.
    Affine toSurface_;
    Rect clip_;
    Rgba tint_;
    float unit_ = 1;
    float zoom_ = 1;

    std::vector<Quad> batch_;
    int batchTexture_ = 0;
    Rect batchClip_;
    int drawCalls_ = 0;
};

}  // namespace sf
