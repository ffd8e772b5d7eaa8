/*
 * Converts bytes to Base64 and back by shifting bits through a small accumulator, with `held`
 * counting those not yet used. Used bits are left in place, since masks, casts and further shifts
 * discard them.
 */
#include "platform/storage/Bytes.h"

namespace sf::bytes {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr unsigned kDigitMask = 63;
constexpr std::size_t kDigitsPerGroup = 4;

}  // namespace

std::string ToBase64(std::string_view data) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const char byte : data) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (held += 8; held >= kBitsPerDigit; held -= kBitsPerDigit) {
            text += kDigits[bits >> (held - kBitsPerDigit) & kDigitMask];
        }
    }
    // Fills the last digit with zero bits: the byte "M" gives T, then its last two bits 01 become
    // 010000, which is Q, and padding makes "TQ==".
    if (held > 0) text += kDigits[bits << (kBitsPerDigit - held) & kDigitMask];
    while (text.size() % kDigitsPerGroup != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % kDigitsPerGroup != 0) return std::nullopt;
    // A third '=' or one in the middle stays in the text and fails the lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string data;
    unsigned bits = 0;
    int held = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == kDigits.npos) return std::nullopt;
        bits = bits << kBitsPerDigit | static_cast<unsigned>(value);
        held += kBitsPerDigit;
        if (held < 8) continue;
        held -= 8;
        data += static_cast<char>(bits >> held);
    }
    return data;
}

}  // namespace sf::bytes
