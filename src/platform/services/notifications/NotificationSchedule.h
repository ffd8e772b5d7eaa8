#pragma once

#include <string>
#include <vector>

#include "platform/services/notifications/Notification.h"

namespace sf {

class DataFolder;

/// The notifications that wait for their time, kept in the data folder so that they outlive the game.
class NotificationSchedule {
public:
    /// A damaged file is set aside.
    explicit NotificationSchedule(const DataFolder& folder);
    ~NotificationSchedule();
    NotificationSchedule(const NotificationSchedule&) = delete;
    NotificationSchedule& operator=(const NotificationSchedule&) = delete;

    const std::vector<ScheduledNotification>& Entries() const { return entries_; }

    /// Replaces any entry with the same id.
    void Add(ScheduledNotification entry);
    void Remove(int id);
    void Clear();
    /// Gives what is due. A repeating entry is given once, however many turns it missed, and moves past `now`.
    std::vector<ScheduledNotification> TakeDue(DateTime now);

    /// Writes the file when something has changed.
    void Save();

private:
    void Load();

    std::string path_;
    std::vector<ScheduledNotification> entries_;
    bool changed_ = false;
};

}  // namespace sf
