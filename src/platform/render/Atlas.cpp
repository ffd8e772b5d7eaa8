#include "platform/render/Atlas.h"

#include <limits>

#include "platform/render/Rasteriser.h"

namespace sf {
namespace {

constexpr int kPageSize = 2048;
// A picture larger than this would crowd a shared page, and gets a texture of its own.
constexpr int kMostSharedTexels = 512 * 512;
// Twelve shared pages' worth, counted in 64 bits.
constexpr std::int64_t kMostTexels = 12LL * kPageSize * kPageSize;

// Larger pictures take long enough to hold up a frame.
constexpr float kMostTexelsAtOnce = 160 * 160;
// Has to stay below the limit for making a picture at once, or StandIn and Picture would call each
// other without end.
constexpr float kDraftTexels = 96 * 96;
constexpr std::size_t kMostUnderWay = 6;

int WidthFor(const SpriteInfo& picture, float texels) {
    // Solves width times height for the width at the picture's proportions: 9216 texels at 2 to 1
    // give 135.
    return std::max(2, static_cast<int>(std::sqrt(texels * picture.size.x / picture.size.y)));
}

// Repeats the edge pixels once all round, so that filtering never takes in a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &bordered.At(1, y));
        bordered.At(bitmap.width + 1, y) = row[bitmap.width - 1];
    }
    return bordered;
}

// Works from its arguments alone and not from the atlas, because it also runs on worker threads.
Bitmap BorderedPicture(const SpriteInfo* picture, int width) {
    return WithBorder(RasterisePicture(*picture, width));
}

}  // namespace

const Atlas::Entry& Atlas::Picture(const SpriteInfo& picture, int width) {
    // The key holds the picture's address, so the SpriteInfo must stay where it is while entries
    // or jobs refer to it.
    const PictureKey key(&picture, width);
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    if (patience_ == Patience::Wait || width <= WidthFor(picture, kMostTexelsAtOnce)) {
        return Keep(key, BorderedPicture(&picture, width));
    }

    // A request beyond the limit starts nothing; asking again later, when a job has been
    // collected, starts it.
    if (!underWay_.contains(key) && underWay_.size() < kMostUnderWay) {
        underWay_[key] = std::async(std::launch::async, BorderedPicture, &picture, width);
    }
    return StandIn(picture);
}

void Atlas::TakeFinished() {
    for (auto job = underWay_.begin(); job != underWay_.end();) {
        // Waiting for zero seconds only asks whether the job is done and does not hold up the
        // frame.
        if (job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Keep(job->first, job->second.get());
            job = underWay_.erase(job);
        } else {
            ++job;
        }
    }
}

// The sharpest size there is of a picture, or else a small one made now.
const Atlas::Entry& Atlas::StandIn(const SpriteInfo& picture) {
    // Keys sort by picture and then by width, so the entry just before this point is the widest of
    // this picture, if it has one at all.
    const auto after = pictures_.upper_bound({&picture, std::numeric_limits<int>::max()});
    if (after != pictures_.begin() && std::prev(after)->first.first == &picture) return std::prev(after)->second;
    return Picture(picture, WidthFor(picture, kDraftTexels));
}

const Atlas::Entry& Atlas::Keep(PictureKey key, const Bitmap& bordered) {
    const auto [picture, width] = key;
    Entry entry = Store(bordered);
    // The bitmap is rounded up to whole pixels.
    entry.source.max = entry.source.min + picture->size * (static_cast<float>(width) / picture->size.x);
    return pictures_[key] = entry;
}

const Atlas::Entry& Atlas::Letter(char32_t letter, int size, int edge) {
    const auto [entry, isNew] = letters_.try_emplace({letter, size, edge});
    if (isNew) {
        const Glyph glyph = RasteriseGlyph(letter, size, edge);
        // A letter without pixels, such as a space, still keeps its entry and offset and is not
        // rasterised again.
        if (glyph.bitmap.width > 0) entry->second = Store(WithBorder(glyph.bitmap));
        entry->second.offset = glyph.offset;
    }
    return entry->second;
}

const Atlas::Entry& Atlas::White() {
    if (!white_) {
        Bitmap dot(1, 1);
        dot.At(0, 0).a = 255;
        white_ = Store(WithBorder(dot));
    }
    return *white_;
}

bool Atlas::Overgrown() const {
    return texels_ > kMostTexels;
}

// Entries handed out before are void after this. Jobs under way are left alone, and their results
// go into the new textures.
void Atlas::Clear() {
    surface_.DropTextures();
    pictures_.clear();
    letters_.clear();
    white_.reset();
    shelves_.clear();
    textures_ = 0;
    texels_ = 0;
}

int Atlas::AddTexture(int width, int height) {
    surface_.AddTexture(width, height);
    texels_ += std::int64_t{width} * height;
    // Numbers count up from 0 in the order of adding, so Clear resets them together with the
    // surface's textures.
    return textures_++;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    constexpr int kHeightStep = 8;
    const int rounded = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves_) {
        // A height of 21 rounds to 24 and accepts shelves from 21 to 36 high; a taller one would
        // waste too much of its row.
        if (shelf.height >= height && shelf.height <= rounded * 3 / 2 && shelf.x + width <= kPageSize) return shelf;
    }
    if (!shelves_.empty()) {
        // A copy, since emplace_back may move the shelves. The last shelf is the lowest on the
        // newest page, so new ones go right below it.
        const Shelf last = shelves_.back();
        const int y = last.y + last.height;
        if (y + rounded <= kPageSize) return shelves_.emplace_back(Shelf{last.texture, 0, y, rounded});
    }
    return shelves_.emplace_back(Shelf{AddTexture(kPageSize, kPageSize), 0, 0, rounded});
}

Atlas::Entry Atlas::Store(const Bitmap& bordered) {
    const auto [width, height] = std::pair(bordered.width, bordered.height);
    const bool shares = width * height <= kMostSharedTexels && width <= kPageSize && height <= kPageSize / 4;
    Shelf own{};
    // A picture that does not share gets a texture of its exact size, with a passing shelf so that
    // the steps below serve both cases.
    Shelf& shelf = shares ? ShelfFor(width, height) : own = {AddTexture(width, height), 0, 0, height};

    surface_.Upload(shelf.texture, shelf.x, shelf.y, bordered);
    // The source leaves out the border: a 12 by 10 bitmap stored at (100, 0) yields (101, 1) to
    // (111, 9).
    const Vec2 corner{shelf.x + 1, shelf.y + 1};
    shelf.x += width;
    return {shelf.texture, {corner, corner + Vec2{width - 2, height - 2}}};
}

}  // namespace sf
