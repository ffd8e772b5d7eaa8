/*
 * Turns SVG art and font letters into bitmaps, and writes bitmaps out as PNG files. For a letter,
 * a font is chosen and set up, SDL renders a cell, the cell is trimmed to its ink plus a margin,
 * and the ink is thickened into that margin. The two fonts are shared and keep the size and
 * outline set last, so each use goes through Fonts::For first.
 */
#include "platform/render/Rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/core/Data.h"
#include "platform/core/Log.h"

namespace sf {
namespace {

// The font's bold is a little light for the game's look; a share of the size.
constexpr float kExtraWeight = 0.012f;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

// The game's face, and a second one for the letters it lacks.
class Fonts {
public:
    Fonts() {
        TTF_Init();
        main_ = Open(SF_MAIN_FONT);
        fallback_ = Open(SF_FALLBACK_FONT);
    }
    ~Fonts() {
        // Fonts must be closed before the library shuts down.
        TTF_CloseFont(main_);
        TTF_CloseFont(fallback_);
        TTF_Quit();
    }

    static TTF_Font* For(char32_t letter, int size, int edge) {
        static Fonts fonts;
        // The second font is taken without a check, so a letter that both lack falls to it too.
        TTF_Font* font = TTF_GlyphIsProvided32(fonts.main_, letter) ? fonts.main_ : fonts.fallback_;
        TTF_SetFontOutline(font, edge);
        TTF_SetFontSize(font, size);
        return font;
    }

private:
    static TTF_Font* Open(const char* file) {
        TTF_Font* font = TTF_OpenFont(file, 32);
        if (!font) throw AssetError(fmt::format("{}: the font cannot be read", file));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    TTF_Font* main_;
    TTF_Font* fallback_;
};

// Spreads the ink by a distance that need not be whole pixels.
void Thicken(Bitmap& bitmap, float pixels) {
    // Each pass spreads by one pixel, reading from a copy so that new ink does not spread again at
    // once. The last pass blends in the remainder: 1.2 pixels make one full pass and one at 0.2.
    // The outermost pixels are left alone, which keeps the neighbours inside the bitmap.
    for (; pixels > 0; pixels -= 1) {
        const Bitmap before = bitmap;
        for (int y = 1; y < bitmap.height - 1; ++y) {
            for (int x = 1; x < bitmap.width - 1; ++x) {
                const std::uint8_t own = before.At(x, y).a;
                const std::uint8_t near = std::max(
                    {own, before.At(x - 1, y).a, before.At(x + 1, y).a, before.At(x, y - 1).a, before.At(x, y + 1).a});
                bitmap.At(x, y).a = static_cast<std::uint8_t>(Lerp(own, near, std::min(pixels, 1.0f)));
            }
        }
    }
}

// The ink of a cell with an empty margin round it.
Glyph Trimmed(const Bitmap& cell, Vec2 offset, int margin) {
    int left = cell.width, right = -1, top = cell.height, bottom = -1;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (cell.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // With ink in columns 3 to 7 and a margin of 2, the result is 5 + 4 = 9 wide and its corner
    // moves right by 3 - 2 = 1.
    Glyph glyph{Bitmap(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin),
                offset + Vec2{left - margin, top - margin}};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) glyph.bitmap.At(x - left + margin, y - top + margin).a = cell.At(x, y).a;
    }
    return glyph;
}

}  // namespace

Bitmap RasterisePicture(const SpriteInfo& picture, int width) {
    const std::string file = fmt::format("art/{}.svg", picture.name);
    const std::string text = Assets::Read(file);
    // The stream reads from text without copying it, so text has to live until the picture is
    // loaded.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // A height of 0 lets SDL_image derive it from the picture's proportions.
    const SdlSurface surface(IMG_LoadSizedSVG_RW(stream, width, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw AssetError(fmt::format("{}: {}", file, SDL_GetError()));
    return ToBitmap(*surface);
}

Glyph RasteriseGlyph(char32_t letter, int size, int edge) {
    TTF_Font* font = Fonts::For(letter, size, edge);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    // The cell grows to the left and upward for a letter that reaches beyond the pen or the line.
    int minX = 0, maxY = 0;
    // The edge is subtracted by hand below, so the metrics are taken without the outline. With
    // minX = -3, edge = 2, an ascent of 40 and maxY = 44, the corner is (-5, -46).
    TTF_SetFontOutline(font, 0);
    TTF_GlyphMetrics32(font, letter, &minX, nullptr, nullptr, &maxY, nullptr);
    const Vec2 corner{std::min(minX, 0) - edge, -std::max(TTF_FontAscent(font), maxY) - edge};

    // An outlined letter gets no extra weight. At size 100 a plain one gets 1.2 pixels, so the
    // margin is 2 + 1 = 3.
    const float weight = edge > 0 ? 0 : kExtraWeight * static_cast<float>(size);
    // One pixel stays empty, which keeps the edges smooth when scaled.
    Glyph glyph = Trimmed(ToBitmap(*surface), corner, static_cast<int>(std::ceil(weight)) + 1);
    Thicken(glyph.bitmap, weight);
    return glyph;
}

float GlyphAdvance(char32_t letter) {
    // Measured once per letter at a large size, so that whole-pixel rounding matters little: an
    // advance of 140 gives 140 / 250 = 0.56.
    constexpr int kMeasuringSize = 250;
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(Fonts::For(letter, kMeasuringSize, 0), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
    // The surface borrows the bitmap's pixels without a copy; SDL asks for a mutable pointer,
    // though saving only reads them.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
    }
}

}  // namespace sf
