#pragma once

#include <string>
#include <string_view>

namespace sf {

/// Bytes that are not UTF-8 come out as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);
/// True when every byte belongs to a well-formed letter.
bool IsUtf8(std::string_view text);

}  // namespace sf
