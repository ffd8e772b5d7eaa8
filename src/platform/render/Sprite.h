#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace sf {

/// What the root element of a picture's file says of it.
struct SpriteInfo {
    std::string name;
    /// Natural size in canvas pixels.
    Vec2 size;
    /// data-slice="left top right bottom": the borders that do not stretch.
    float left = 0, top = 0, right = 0, bottom = 0;
    /// data-detail="0.25": a large, soft picture is rasterised at this share of its size.
    float detail = 1;
    /// data-opaque="true": nothing shows through it.
    bool opaque = false;

    bool Sliced() const { return left + top + right + bottom > 0; }
};

/// A picture: "icons/coin" is assets/art/icons/coin.svg. Naming one that is missing throws an `AssetError`.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    explicit operator bool() const { return info_ != nullptr; }
    const SpriteInfo& Info() const;
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info_ = nullptr;
};

}  // namespace sf
