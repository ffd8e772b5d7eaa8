#pragma once

#include <future>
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

    /// How to treat a large picture that is not ready: wait for it, or show a rough one while another thread makes it.
    enum class Patience { Wait, Draft };

    Atlas(Surface& surface, Patience patience) : surface_(surface), patience_(patience) {}

    const Entry& Picture(const SpriteInfo& picture, int width);
    const Entry& Letter(char32_t letter, int size, int edge);
    const Entry& White();

    /// Stores the pictures that other threads have finished.
    void TakeFinished();
    /// It holds so much that it should start again before the next frame.
    bool Overgrown() const;
    void Clear();

private:
    /// A row of a shared texture, filled from the left.
    struct Shelf {
        int texture, x, y, height;
    };

    using PictureKey = std::pair<const SpriteInfo*, int>;

    const Entry& Keep(PictureKey key, const Bitmap& bordered);
    const Entry& StandIn(const SpriteInfo& picture);
    Entry Store(const Bitmap& bordered);
    Shelf& ShelfFor(int width, int height);
    int AddTexture(int width, int height);

    Surface& surface_;
    Patience patience_;
    std::map<PictureKey, Entry> pictures_;
    std::map<PictureKey, std::future<Bitmap>> underWay_;
    std::map<std::tuple<char32_t, int, int>, Entry> letters_;
    std::optional<Entry> white_;
    std::vector<Shelf> shelves_;
    int textures_ = 0;
    std::int64_t texels_ = 0;
};

}  // namespace sf
