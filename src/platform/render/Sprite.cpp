/*
 * Reads a picture's size, detail, opacity and slice borders from the attributes of its SVG file,
 * without rasterising it. Once read, a name's details are kept, and every Sprite of that name
 * points to the same SpriteInfo.
 */
#include "platform/render/Sprite.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Data.h"
#include "platform/core/Log.h"

namespace sf {
namespace {

SpriteInfo ReadInfo(std::string_view name) {
    const std::string file = fmt::format("art/{}.svg", name);
    const std::string text = Assets::Read(file);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw AssetError(fmt::format("{}: byte {}: {}", file, parsed.offset, parsed.description()));
    }

    const pugi::xml_node root = document.child("svg");
    SpriteInfo info{std::string(name), {root.attribute("width").as_float(), root.attribute("height").as_float()}};
    // A missing attribute reads as 0 and is refused; the negated test refuses NaN too.
    if (!(info.size.x > 0 && info.size.y > 0)) throw AssetError(file + ": the svg element needs a width and a height");
    info.detail = root.attribute("data-detail").as_float(1);
    info.opaque = root.attribute("data-opaque").as_bool();
    if (const auto slice = root.attribute("data-slice")) {
        std::istringstream borders(slice.value());
        const bool read = static_cast<bool>(borders >> info.left >> info.top >> info.right >> info.bottom);
        if (!read || info.left + info.right > info.size.x || info.top + info.bottom > info.size.y) {
            throw AssetError(file + ": data-slice needs four borders that fit the picture");
        }
    }
    return info;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    // A map's entries do not move when others are added, so info_ stays valid and its address can
    // serve in the atlas's keys. If ReadInfo throws, nothing is stored and the next use reads the
    // file again.
    static std::map<std::string, SpriteInfo, std::less<>> known;
    auto entry = known.find(name);
    if (entry == known.end()) entry = known.emplace(name, ReadInfo(name)).first;
    info_ = &entry->second;
}

const SpriteInfo& Sprite::Info() const {
    if (!info_) Fail("an empty sprite was used");
    return *info_;
}

}  // namespace sf
