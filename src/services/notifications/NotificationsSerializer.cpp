/*
 * Saves the pending notifications across runs and puts them back onto their assets. Serialize and
 * Deserialize must agree on the order and width of each field, since the file has no field names
 * or entry lengths. Only the id, badge and delivery time are stored; the texts and icons come from
 * the asset again, so the manager's Instance and its notifications must be in place before
 * reading. File errors are logged and do not reach the caller.
 */
#include "services/notifications/NotificationsSerializer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/Files.h"
#include "services/notifications/QV_NotificationsManager.h"

namespace sf {
namespace {

struct Entry {
    std::optional<std::int32_t> id;
    std::optional<std::int32_t> badge;
    DateTime deliveryTime;
};

// A flag, and the number only when the flag is set.
void AppendOptional(std::string& out, std::optional<std::int32_t> number) {
    bytes::Append(out, number.has_value());
    if (number) bytes::Append(out, *number);
}

// False means that the input ended too early. An absent number is a success that leaves `number`
// empty, so TakeEntry can tell the two apart.
bool TakeOptional(std::string_view& in, std::optional<std::int32_t>& number) {
    const auto flag = bytes::Take<std::uint8_t>(in);
    if (!flag) return false;
    if (*flag == 0) return true;
    number = bytes::Take<std::int32_t>(in);
    return number.has_value();
}

std::optional<Entry> TakeEntry(std::string_view& in) {
    Entry entry;
    if (!TakeOptional(in, entry.id) || !TakeOptional(in, entry.badge)) return std::nullopt;
    const auto ticks = bytes::Take<std::int64_t>(in);
    if (!ticks) return std::nullopt;
    entry.deliveryTime = DateTime::FromTicks(*ticks);
    return entry;
}

std::string ReadOrEmpty(const std::string& path) {
    try {
        return files::Read(path).value_or("");
    } catch (const FileError& error) {
        LogError("The notifications were not read: {}", error.what());
        return {};
    }
}

}  // namespace

void NotificationsSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
    std::string out;
    bytes::Append(out, Version);
    // Five bytes come before the entries. An entry takes 5 + 5 + 8 = 18 bytes with a badge and 5 +
    // 1 + 8 = 14 without.
    bytes::Append(out, static_cast<std::int32_t>(notifications.size()));
    for (const PendingNotification& pending : notifications) {
        AppendOptional(out, pending.Notification->Id());
        AppendOptional(out, pending.Notification->BadgeNumber());
        bytes::Append(out, pending.Notification->DeliveryTime().Ticks());
    }
    try {
        files::Replace(filename_, out);
    } catch (const FileError& error) {
        LogError("The notifications were not saved: {}", error.what());
    }
}

std::vector<Handle<NotificationSettings>> NotificationsSerializer::Deserialize() {
    const std::string content = ReadOrEmpty(filename_);
    std::string_view in = content;
    bytes::Take<std::uint8_t>(in);
    std::vector<Handle<NotificationSettings>> saved;
    // An empty or cut header gives a count of 0, and a negative count skips the loop as well.
    for (int left = bytes::Take<std::int32_t>(in).value_or(0); left > 0; --left) {
        const std::optional<Entry> entry = TakeEntry(in);
        // Entries have no markers to search for, so after a broken one the start of the next is
        // unknown.
        if (!entry) break;
        const Handle asset = entry->id ? QV_NotificationsManager::Instance->FindById(*entry->id) : nullptr;
        // This entry was read whole, so `in` already stands at the next one and reading can go on.
        if (!asset) continue;
        // The whole record, since after a restart the asset has none and would be shown without its texts.
        asset->CreateNotification(entry->deliveryTime);
        // Must follow CreateNotification, which clears the flag. The badge comes after it for the
        // same reason: the new record starts with the authored number.
        asset->OnScheduled();
        if (entry->badge) asset->SetBadgeNumber(entry->badge);
        // If an id occurs twice, the later entry's values stay on the asset, but the asset is
        // returned once.
        if (std::ranges::count(saved, asset) == 0) saved.push_back(asset);
    }
    return saved;
}

}  // namespace sf
