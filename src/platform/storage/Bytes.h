#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Integers in the little-endian order of the game's binary files, and bytes as text.
namespace sf::bytes {

template <std::integral T>
void Append(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
}

/// Removes one integer from the front; nothing when too few bytes are left.
template <std::integral T>
std::optional<T> Take(std::string_view& in) {
    if (in.size() < sizeof(T)) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{static_cast<std::uint8_t>(in[i])} << (8 * i);
    in.remove_prefix(sizeof(T));
    return static_cast<T>(value);
}

std::string ToBase64(std::string_view data);
/// Nothing when the text is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace sf::bytes
