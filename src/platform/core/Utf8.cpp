#include "platform/core/Utf8.h"

#include <bit>

namespace sf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first letter that needs two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0x80, 0x800, 0x10000};

bool IsLetter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Takes one letter, or one bad byte, off the front.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return code >= kFirstOfLength[length - 2] && IsLetter(code) ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t code : letters) {
        int trailing = 0;
        for (const char32_t first : kFirstOfLength) trailing += code >= first;
        const char32_t marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(marker | code >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return text;
}

bool IsUtf8(std::string_view text) {
    // A bad byte decodes to the replacement character, which encodes to other bytes.
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

}  // namespace sf
