/*
 * Walks the nodes in sight, lets their visuals draw through the Painter methods, and turns what
 * they ask for into textured quads that reach the surface in batches. BeginNode sets the
 * transform, clip, tint and scales that those methods read, so it has to run before each Draw.
 * Every quad goes through Add, which gathers neighbours with the same texture and a compatible
 * clip and sends the batch off when either changes, so the order of painting is kept. Node space
 * has y upward, textures and the surface downward, hence the flips.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Rasteriser.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Camera.h"

namespace sf {
namespace {

// The longer side of a rasterised picture stays within this many pixels.
constexpr float kLargestRaster = 2560;
// Pictures come in sizes this close to the one drawn; particles, which keep changing size, in fewer.
constexpr int kPictureSteps = 4;
constexpr int kStampSteps = 1;
// Anything with less alpha than one step of 255 is skipped as invisible.
constexpr float kFaintest = 1.0f / 255;

// Scales are mostly animations, so they get only three raster sizes between them.
float ZoomFor(float scale) {
    return scale < 0.55f ? 0.5f : scale > 1.4f ? 2 : 1;
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// The part of a texture's `source`, stretched over `rect`, that lies in `part`.
Rect SourceOf(const Rect& part, const Rect& rect, const Rect& source) {
    // Rows run downward in the texture and y upward in the rectangle, so both are measured from
    // the top left. For a rect of 100 by 50 at the origin and a source of 200 by 100, the part
    // from (50, 25) to (100, 50) gives (100, 0) to (200, 50).
    const Vec2 texels{source.Size().x / rect.Size().x, -source.Size().y / rect.Size().y};
    const Vec2 topLeft{rect.min.x, rect.max.y};
    return {source.min + (Vec2{part.min.x, part.max.y} - topLeft) * texels,
            source.min + (Vec2{part.max.x, part.min.y} - topLeft) * texels};
}

// From the canvas to each copy of it that tiles the bars: every other copy is mirrored, so that they meet
// seamlessly.
std::vector<Affine> LetterboxTiles(const Rect& viewport, Vec2 surfaceSize) {
    // The copies it takes to fill a bar; a sliver of rounding needs none.
    const auto copies = [](float bar, float length) { return static_cast<int>(std::ceil(bar / length - 1e-3f)); };
    const Vec2 copy = viewport.Size();
    const int left = copies(viewport.min.x, copy.x);
    const int right = copies(surfaceSize.x - viewport.max.x, copy.x);
    // The surface counts its rows downwards, the canvas upwards.
    const int above = copies(viewport.min.y, copy.y);
    const int below = copies(surfaceSize.y - viewport.max.y, copy.y);
    const auto sign = [](int copy) { return copy % 2 == 0 ? 1.0f : -1.0f; };

    std::vector<Affine> tiles;
    for (int column = -left; column <= right; ++column) {
        for (int row = -below; row <= above; ++row) {
            if (column == 0 && row == 0) continue;
            // Column 1 sends x to width - x, so the right edge at width / 2 stays where it is and
            // meets its mirror image; column 2 is shifted by two widths, unmirrored.
            tiles.push_back({{sign(column), 0},
                             {0, sign(row)},
                             kCanvasSize * Vec2{static_cast<float>(column), static_cast<float>(row)}});
        }
    }
    return tiles;
}

}  // namespace

Rect FitCanvas(Vec2 surfaceSize) {
    const float scale = std::min(surfaceSize.x / kCanvasSize.x, surfaceSize.y / kCanvasSize.y);
    return Rect::Around(surfaceSize / 2, kCanvasSize * scale);
}

int Renderer::DrawFrame(Vec2 surfaceSize) {
    const Rect viewport = FitCanvas(surfaceSize);
    const float scale = viewport.Size().x / kCanvasSize.x;
    // Rasters are made for one scale, so a new scale empties the atlas. The exchange stands first
    // because it must run on each frame. Clearing happens here, while no batch holds texture
    // numbers.
    if (std::exchange(pixelScale_, scale) != scale || atlas_.Overgrown()) atlas_.Clear();
    atlas_.TakeFinished();
    const Affine canvasToViewport{{scale, 0}, {0, -scale}, viewport.Centre()};
    const std::vector<Affine> letterbox = LetterboxTiles(viewport, surfaceSize);
    canvasToSurface_ = canvasToViewport;
    drawCalls_ = 0;

    for (const PlacedNode& placed : NodesInSight()) {
        if (placed.tint.a < kFaintest) continue;
        DrawNode(placed);
        if (!placed.node->fillsLetterbox) continue;
        for (const Affine& tile : letterbox) {
            // The copies follow their node at once, so that later nodes cover them just as they
            // cover the original.
            canvasToSurface_ = canvasToViewport * tile;
            DrawNode(placed);
        }
        canvasToSurface_ = canvasToViewport;
    }
    Flush();
    return drawCalls_;
}

void Renderer::DrawNode(const PlacedNode& placed) {
    placed.node->ForEachRunning([&](Component& component) {
        const auto* visual = dynamic_cast<const Visual*>(&component);
        if (!visual) return;
        BeginNode(placed);
        visual->Draw(*this);
    });
}

void Renderer::BeginNode(const PlacedNode& placed) {
    toSurface_ = canvasToSurface_ * ToCanvas(*placed.node);
    const Rect clip = placed.clip.Empty() ? Rect{} : canvasToSurface_.Bounds(placed.clip);
    clip_ = {Rounded(clip.min), Rounded(clip.max)};
    tint_ = placed.tint;
    unit_ = placed.node->UnitsPerPixel();
    const Affine& world = placed.node->World();
    zoom_ = ZoomFor(std::max(world.xAxis.Length(), world.yAxis.Length()));
}

bool Renderer::OutOfSight(const Rect& rect) const {
    return toSurface_.Bounds(rect).Intersection(clip_).Empty();
}

const Atlas::Entry& Renderer::Rasterised(const SpriteInfo& picture, float magnification, int stepsPerDoubling) {
    constexpr float kSlack = 0.1f;
    const auto steps = static_cast<float>(stepsPerDoubling);
    // Rounds up to the next step, so that small changes of scale share one raster. At 1.3 with 4
    // steps, log2 gives 0.379, times 4 is 1.51, less the slack 1.41, rounded up 2, hence 2 to the
    // power 0.5, or 1.41. The slack lets 1.01 still use the raster for 1.
    const float stepped = std::exp2(std::ceil(std::log2(magnification * zoom_) * steps - kSlack) / steps);
    const float most = kLargestRaster / std::max(picture.size.x, picture.size.y);
    const float width = picture.size.x * std::min(stepped * pixelScale_ * picture.detail, most);
    return atlas_.Picture(picture, std::max(2, static_cast<int>(std::lround(width))));
}

void Renderer::Picture(Sprite sprite, const Rect& rect, Rgba colour, const Rect& shown) {
    const Rect part = rect.Intersection(shown);
    if (part.Empty() || colour.a < kFaintest || OutOfSight(part)) return;
    if (!sprite) return Patch(atlas_.White().texture, atlas_.White().source, part, colour);

    const SpriteInfo& picture = sprite.Info();
    // The borders go round the shown part, not round the whole rectangle.
    if (picture.Sliced()) return Slices(picture, part, colour);
    // A picture drawn out into a beam needs no more detail for its length.
    const auto [least, most] = std::minmax({rect.Size().x / picture.size.x, rect.Size().y / picture.size.y});
    // With a unit of 1, a 100 by 100 picture stretched to 1000 by 100 has ratios 10 and 1 and is
    // rasterised for 2, not 10.
    const Atlas::Entry& entry = Rasterised(picture, std::min(most, 2 * least) / unit_, kPictureSteps);
    Patch(entry.texture, SourceOf(part, rect, entry.source), part, colour);
}

void Renderer::Slices(const SpriteInfo& picture, const Rect& rect, Rgba colour) {
    // Borders that do not fit shrink together, so that corners stay round.
    float border = unit_;
    // With borders of 20 and 20, a rect 30 wide and a unit of 1, border becomes 30 / 40 = 0.75.
    if (const float both = picture.left + picture.right; both > 0) border = std::min(border, rect.Size().x / both);
    if (const float both = picture.top + picture.bottom; both > 0) border = std::min(border, rect.Size().y / both);

    const auto [texture, source, offset] = Rasterised(picture, border / unit_, kStampSteps);
    const float texel = source.Size().x / picture.size.x;
    const float xs[] = {rect.min.x, rect.min.x + picture.left * border, rect.max.x - picture.right * border,
                        rect.max.x};
    // Listed from the top down like vs, so row 0 is the top row and ys[row + 1] is its lower edge.
    const float ys[] = {rect.max.y, rect.max.y - picture.top * border, rect.min.y + picture.bottom * border,
                        rect.min.y};
    const float us[] = {source.min.x, source.min.x + picture.left * texel, source.max.x - picture.right * texel,
                        source.max.x};
    const float vs[] = {source.min.y, source.min.y + picture.top * texel, source.max.y - picture.bottom * texel,
                        source.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            if (!slice.Empty()) Patch(texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, slice, colour);
        }
    }
}

void Renderer::Stamp(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Rgba colour) {
    if (size.x <= 0 || size.y <= 0 || colour.a < kFaintest) return;
    const Atlas::Entry& entry =
        sprite ? Rasterised(sprite.Info(), size.x / unit_ / sprite.Info().size.x, kStampSteps) : atlas_.White();
    // Puts the unit square's top left corner at (-0.5, 0.5) and flips its y, so that the picture
    // turns and scales about its middle.
    const Affine fromTopLeft{{1, 0}, {0, -1}, {-0.5f, 0.5f}};
    Add(entry.texture, {toSurface_ * Affine::From(centre, degrees, size) * fromTopLeft, entry.source, colour});
}

void Renderer::Text(std::string_view text, const Rect& box, const TextStyle& style) {
    if (text.empty() || style.colour.a < kFaintest) return;
    // Generous, since it only saves the layout of what is far out of view.
    const float reach = style.size * unit_ * static_cast<float>(text.size());
    if (OutOfSight(Rect::Around(box.Centre(), box.Size() + Vec2{2 * reach, reach}))) return;

    const TextLayout layout = TextLayout::Fit(text, style.size, box.Size() / unit_, style.wrap);
    // All edges are drawn before any letter's face, so that an edge does not darken the letter
    // beside it. They fade with the text's own alpha.
    if (style.edge > 0) {
        Letters(layout, box, style.align, style.edge, style.edgeColour.WithAlpha(style.edgeColour.a * style.colour.a));
    }
    Letters(layout, box, style.align, 0, style.colour);
}

void Renderer::Letters(const TextLayout& layout, const Rect& box, Align align, float edge, Rgba colour) {
    const float size = layout.size * unit_;
    // The raster size is a whole number, and texel makes up the difference. At a layout size of
    // 44, a pixel scale of 0.5 and a zoom of 1 it is 22, and an edge of 0.09 gives 1.98, so 2
    // pixels.
    const int rasterSize = std::clamp(static_cast<int>(std::lround(layout.size * pixelScale_ * zoom_)), 4, 400);
    const int rasterEdge =
        edge > 0 ? std::max(1, static_cast<int>(std::lround(edge * static_cast<float>(rasterSize)))) : 0;
    const float texel = size / static_cast<float>(rasterSize);
    Vec2 xAxis = toSurface_.Direction({texel, 0});
    Vec2 yAxis = toSurface_.Direction({0, -texel});
    // Upright text at its own size is put on whole pixels, where it is sharpest.
    const bool crisp = xAxis.y == 0 && std::abs(toSurface_.xAxis.x * unit_ - pixelScale_) < 1e-4f &&
                       std::abs(xAxis.x - yAxis.y) < 1e-4f;
    if (crisp) xAxis = {1, 0}, yAxis = {0, 1};

    const float lineHeight = size * TextLayout::kLineHeight;
    const float stack = lineHeight * static_cast<float>(layout.lines.size() - 1);
    // The first baseline. For one line it lies half a capital's height below the middle, which
    // centres the capitals; each further line raises it by half a line height.
    Vec2 pen{0, box.Centre().y + (stack - size * TextLayout::kCapitalHeight) / 2};
    for (const TextLayout::Line& line : layout.lines) {
        const float share = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
        pen.x = box.min.x + (box.Size().x - line.width * unit_) * share;
        for (const char32_t letter : line.letters) {
            const Atlas::Entry& glyph = atlas_.Letter(letter, rasterSize, rasterEdge);
            const Vec2 start = toSurface_.Point(pen);
            // Crisp text rounds only its height; rounding x as well would make the gaps between
            // letters uneven.
            const Affine fromPen{xAxis, yAxis, crisp ? Vec2{start.x, std::round(start.y)} : start};
            Add(glyph.texture, {fromPen * Affine::From(glyph.offset, 0, glyph.source.Size()), glyph.source, colour});
            // The advance follows the layout's size, not the raster's, so spacing does not jump
            // when the raster size changes.
            pen.x += GlyphAdvance(letter) * size;
        }
        pen.y -= lineHeight;
    }
}

void Renderer::Patch(int texture, const Rect& source, const Rect& rect, Rgba colour) {
    const Affine fromTopLeft{{rect.Size().x, 0}, {0, -rect.Size().y}, {rect.min.x, rect.max.y}};
    Add(texture, {toSurface_ * fromTopLeft, source, colour});
}

void Renderer::Add(int texture, Quad quad) {
    const Rect bounds = quad.place.Bounds({{0, 0}, {1, 1}});
    // Quads outside the clip are dropped before they can break the batch.
    if (bounds.Intersection(clip_).Empty()) return;
    // A quad that neither clip cuts can stay in the batch.
    const auto holds = [&](const Rect& clip) { return clip.Contains(bounds.min) && clip.Contains(bounds.max); };
    const bool sameClip = clip_ == batchClip_ || (holds(clip_) && holds(batchClip_));
    if (texture != batchTexture_ || !sameClip) {
        // Flush draws with the batch's old texture and clip, so it must run before they are
        // replaced.
        Flush();
        batchTexture_ = texture;
        batchClip_ = clip_;
    }
    quad.colour = quad.colour * tint_;
    batch_.push_back(quad);
}

void Renderer::Flush() {
    if (batch_.empty()) return;
    surface_.Draw(batchTexture_, batchClip_, batch_);
    batch_.clear();
    ++drawCalls_;
}

}  // namespace sf
