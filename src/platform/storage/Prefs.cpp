/*
 * Keeps the settings in one table in memory that all of Prefs shares, and copies it to a JSON
 * file. PrefsFile fills the table and names the file; setters change the table and raise a flag;
 * Update or the destructor then has Save write the whole table. The path is set once the old file
 * has been read, found absent or moved away, so a file that could not be used is not overwritten.
 */
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace sf {
namespace {

constexpr float kSecondsBetweenWrites = 1;

using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Empty while there is no file to write to, which makes Save do nothing.
    std::string path;
    bool changed = false;
    bool lastWriteFailed = false;
} store;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = store.values.find(key);
    return entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    const auto entry = store.values.find(key);
    // The flag stays down for an equal value, so setting the same one every frame costs no writes.
    // The kind counts too: the integer 1 replaces the float 1.0.
    if (entry != store.values.end() && entry->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

bool Decode(const std::string& text) {
    // Asked not to throw, parse gives a value that is no object for malformed text, so the table
    // is still untouched when this returns false.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        // Values of other kinds are passed over. A float keeps its kind across a save, because 1.0
        // is written with its decimal point.
        if (value.is_number_integer()) store.values[key] = value.get<int>();
        if (value.is_number_float()) store.values[key] = value.get<float>();
        if (value.is_string()) store.values[key] = value.get<std::string>();
    }
    return true;
}

std::string Encode() {
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Broken UTF-8 is replaced, since dump would otherwise throw an exception that Save does not
    // catch.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return store.values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::optional<DateTime> Prefs::GetDate(std::string_view key) {
    return DateTime::Parse(GetString(key));
}

void Prefs::SetDate(std::string_view key, DateTime value) {
    Set(key, value.ToString());
}

bool Prefs::MarkOnce(std::string_view key) {
    if (HasKey(key)) return false;
    SetString(key, key);
    return true;
}

void Prefs::Save() {
    if (!store.changed || store.path.empty()) return;
    try {
        files::Replace(store.path, Encode());
        // Cleared after Replace returns; when that throws, the change stays marked for the next
        // try.
        store.changed = false;
        store.lastWriteFailed = false;
    } catch (const FileError& error) {
        // The write is tried again every second; one report is enough.
        if (!store.lastWriteFailed) LogError("The settings were not saved: {}", error.what());
        store.lastWriteFailed = true;
    }
}

PrefsFile::PrefsFile(std::string path) {
    store = {};
    std::string damage = "they are damaged";
    try {
        const std::optional<std::string> text = files::Read(path);
        if (!text || Decode(*text)) {
            store.path = std::move(path);
            return;
        }
    } catch (const FileError& error) {
        damage = error.what();
    }
    // The game goes on without them, as it does for a new device.
    try {
        const std::string aside = files::SetAside(path);
        LogError("The stored settings could not be used ({}); they were kept as {}", damage, aside);
        // Reached once the old file is out of the way. If SetAside throws, the path stays empty
        // and no save touches that file.
        store.path = std::move(path);
    } catch (const FileError& error) {
        LogError("The stored settings could not be used ({}), nor set aside ({}); this run keeps them in memory only",
                 damage, error.what());
    }
}

PrefsFile::~PrefsFile() {
    Prefs::Save();
    store = {};
}

// After a write, frames of 0.25 seconds let the fourth call write again; after a quiet second, a
// change goes out with the next call.
void PrefsFile::Update(float realSeconds) {
    secondsToNextWrite_ = std::max(0.0f, secondsToNextWrite_ - realSeconds);
    if (secondsToNextWrite_ > 0 || !store.changed) return;
    Prefs::Save();
    secondsToNextWrite_ = kSecondsBetweenWrites;
}

}  // namespace sf
