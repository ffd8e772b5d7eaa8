#pragma once

#include <string>
#include <string_view>

#include "profile/Profile.h"

/// The profile as bytes and text. Reading matches members by name: unknown ones are ignored, missing ones stay
/// zero, empty or absent. What is not a profile at all is refused with std::runtime_error.
namespace sf {

/// The save file's form: one MS-NRBF stream.
std::string ProfileToStream(const Profile& profile);
Profile ProfileFromStream(std::string_view bytes);

/// The cloud copy's form.
std::string ProfileToXml(const Profile& profile);
Profile ProfileFromXml(std::string_view document);

/// For tools: a JSON object keyed by member names.
std::string ProfileToJson(const Profile& profile);

}  // namespace sf
