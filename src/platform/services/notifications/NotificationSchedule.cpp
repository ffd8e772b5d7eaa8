/*
 * Keeps the waiting notifications in memory and mirrors them to a JSON file in the data folder.
 * The constructor loads the file; later changes only mark the list as changed, and Save, also
 * called by the destructor, writes it out whole. File errors are logged, not passed on, so a
 * reminder problem does not stop the game.
 */
#include "platform/services/notifications/NotificationSchedule.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace sf {
namespace {

using Json = nlohmann::ordered_json;

// The keys must match those in FromJson, which requires each of them. A missing colour is written
// as null.
Json ToJson(const ScheduledNotification& entry) {
    const Notification& record = entry.record;
    return {{"id", entry.id},
            {"channel", entry.channelId},
            {"importance", entry.importance},
            {"fireTime", record.fireTime.ToIso()},
            {"repeatSeconds", record.repeatInterval.TotalSeconds()},
            {"title", record.title},
            {"text", record.text},
            {"smallIcon", record.smallIcon},
            {"largeIcon", record.largeIcon},
            {"colour", record.colour ? Json(*record.colour) : Json()},
            {"number", record.number},
            {"autoCancel", record.autoCancel},
            {"group", record.group},
            {"intentData", record.intentData}};
}

// A missing key or a value of the wrong type throws, which makes Load treat the file as damaged.
ScheduledNotification FromJson(const Json& json) {
    Notification record{json.at("title"), json.at("text"), json.at("smallIcon"), json.at("largeIcon")};
    if (!json.at("colour").is_null()) record.colour = json.at("colour").get<std::uint32_t>();
    record.fireTime = DateTime::ParseIso(json.at("fireTime").get<std::string>()).value();
    record.repeatInterval = TimeSpan::FromSeconds(json.at("repeatSeconds"));
    record.number = json.at("number");
    record.autoCancel = json.at("autoCancel");
    record.group = json.at("group");
    record.intentData = json.at("intentData");
    return {json.at("id"), json.at("channel"), json.at("importance"), record};
}

}  // namespace

NotificationSchedule::NotificationSchedule(const DataFolder& folder) : path_(folder.PathOf("reminders.json")) {
    try {
        Load();
    } catch (const FileError& error) {
        LogError("The reminders were not read: {}", error.what());
    }
}

NotificationSchedule::~NotificationSchedule() {
    Save();
}

void NotificationSchedule::Load() {
    const std::optional<std::string> text = files::Read(path_);
    // No file simply means that nothing is waiting.
    if (!text) return;
    try {
        for (const Json& json : Json::parse(*text)) entries_.push_back(FromJson(json));
    } catch (const std::exception&) {
        const std::string aside = files::SetAside(path_);
        LogError("The reminders are damaged; they were kept as {}", aside);
        // Entries read before the damage stay in the list. The old file has been renamed, so the
        // next Save must write them to a new one.
        changed_ = true;
    }
}

void NotificationSchedule::Add(ScheduledNotification entry) {
    Remove(entry.id);
    entries_.push_back(std::move(entry));
    changed_ = true;
}

void NotificationSchedule::Remove(int id) {
    if (std::erase_if(entries_, [id](const auto& entry) { return entry.id == id; }) > 0) changed_ = true;
}

void NotificationSchedule::Clear() {
    if (!entries_.empty()) changed_ = true;
    entries_.clear();
}

std::vector<ScheduledNotification> NotificationSchedule::TakeDue(DateTime now) {
    std::vector<ScheduledNotification> due;
    for (ScheduledNotification& entry : entries_) {
        Notification& record = entry.record;
        if (record.fireTime > now) continue;
        // The copy is taken before the time moves on, so the caller sees the time that fell due.
        due.push_back(entry);
        const std::int64_t interval = record.repeatInterval.Ticks();
        // Keeps to the original rhythm. With an interval of 60, a fire time of 100 and now at 250,
        // it is 150 late; 150 % 60 is 30, so the next time is 250 + 30 = 280, which is 100 + 3 *
        // 60. Exactly on time, the remainder is 0 and a full interval is added, so the result lies
        // after `now`.
        if (interval > 0)
            record.fireTime = now + TimeSpan::FromTicks(interval - (now - record.fireTime).Ticks() % interval);
    }
    // Repeating entries have moved past `now` by this point, so this removes those that fire once.
    std::erase_if(entries_, [now](const auto& entry) { return entry.record.fireTime <= now; });
    if (!due.empty()) changed_ = true;
    return due;
}

void NotificationSchedule::Save() {
    // The flag is cleared before the write, so after a failure the next attempt comes with the
    // next change.
    if (!std::exchange(changed_, false)) return;
    Json list = Json::array();
    for (const ScheduledNotification& entry : entries_) list.push_back(ToJson(entry));
    try {
        // The replace handler swaps invalid UTF-8 for a substitute character, where the default
        // would throw.
        files::Replace(path_, list.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
    } catch (const FileError& error) {
        LogError("The reminders were not saved: {}", error.what());
    }
}

}  // namespace sf
