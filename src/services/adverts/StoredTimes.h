#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

/// A list of local times as one stored text: Base64 of a marker and each entry's length, "|", then the entries.
/// An entry is the decimal text of a 64-bit date value, which holds the instant and so survives a change of time zone.
namespace sf {

std::string EncodeTimes(const std::vector<DateTime>& times);
/// A malformed text holds no times.
std::vector<DateTime> DecodeTimes(std::string_view text);

}  // namespace sf
