#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

namespace sf {

/// Pictures and letters, rasterised when first drawn and packed together, so that a frame takes few draw calls.
class Atlas {
public:
    struct Entry {
        int texture = 0;
        /// In texels; empty for a letter without ink.
        Rect source;
        /// A letter's top left corner from the pen.
        Vec2 offset;
    };

    explicit Atlas(Surface& surface) : surface_(surface) {}

    const Entry& Picture(const SpriteInfo& picture, int width);
    const Entry& Letter(char32_t letter, int size, int edge);
    const Entry& White();

    /// It holds so much that it should start again before the next frame.
    bool Overgrown() const;
    void Clear();

private:
    /// A row of a shared texture, filled from the left.
    struct Shelf {
        int texture, x, y, height;
    };

    Entry Store(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    int AddTexture(int width, int height);

    Surface& surface_;
    std::map<std::pair<const SpriteInfo*, int>, Entry> pictures_;
    std::map<std::tuple<char32_t, int, int>, Entry> letters_;
    std::optional<Entry> white_;
    std::vector<Shelf> shelves_;
    int textures_ = 0;
    std::int64_t texels_ = 0;
};

}  // namespace sf
