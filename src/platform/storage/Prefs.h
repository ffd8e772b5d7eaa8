#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace sf {

/// The stored settings: small values that belong to the device rather than to the profile.
/// A key that is missing, or holds another kind of value, reads as the fallback.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);

    /// A date kept as stored date text; nothing when it is missing or does not parse.
    static std::optional<DateTime> GetDate(std::string_view key);
    static void SetDate(std::string_view key, DateTime value);

    /// Stores a one-time marker, whose value is its own key. True when it was not there before.
    static bool MarkOnce(std::string_view key);

    /// Writes any change now instead of within the second.
    static void Save();
};

/// Ties Prefs to a file for as long as it lives. Without one, values are kept in memory only.
class PrefsFile {
public:
    /// A file that is damaged or cannot be read is set aside, and the run starts without it.
    explicit PrefsFile(std::string path);
    /// Writes what is left to write, and empties Prefs.
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// Writes changes at most once a second, since some values are set every frame.
    void Update(float realSeconds);

private:
    float secondsToNextWrite_ = 0;
};

}  // namespace sf
