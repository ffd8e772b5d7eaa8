/*
 * Joins the channels, the saved schedule and the desktop notifier. Sending checks the channel and
 * files the record in the schedule; Update later takes out what is due, shows it, reports it and
 * saves. DeliverDue does the showing for a process that has no running service.
 */
#include "platform/services/notifications/NotificationCenter.h"

#include <algorithm>

#include "platform/storage/Files.h"

namespace sf {
namespace {

// Holds the folder only for a moment, so that it never keeps the game from starting.
std::vector<ScheduledNotification> TakeDueFrom(const std::string& dataDir, DateTime now) {
    try {
        const DataFolder folder(dataDir.empty() ? DataFolder::DefaultPath() : dataDir);
        // The temporary schedule saves in its destructor, which runs before `folder` releases its
        // lock, so moved-on repeats are written while the folder is still held.
        return NotificationSchedule(folder).TakeDue(now);
    } catch (const DataFolder::InUse&) {
        return {};
    }
}

}  // namespace

void NotificationCenter::DeliverDue(const std::string& dataDir, DateTime now) {
    DesktopNotifier desktop;
    for (const ScheduledNotification& due : TakeDueFrom(dataDir, now)) desktop.Show(due);
}

const NotificationChannel* NotificationCenter::FindChannel(const std::string& id) const {
    const auto channel = channels_.find(id);
    return channel == channels_.end() ? nullptr : &channel->second;
}

bool NotificationCenter::IsChannelEnabled(const std::string& id) const {
    const NotificationChannel* channel = FindChannel(id);
    return channel && channel->importance > 0;
}

int NotificationCenter::Send(const Notification& record, const std::string& channelId) {
    while (std::ranges::count(Scheduled(), nextId_, &ScheduledNotification::id) > 0) ++nextId_;
    // The schedule outlives the process but the counter does not, hence the search: with 1000000
    // and 1000001 still waiting, this uses 1000002.
    SendWithId(record, channelId, nextId_);
    return nextId_++;
}

void NotificationCenter::SendWithId(const Notification& record, const std::string& channelId, int id) {
    // The importance is copied, so registering the channel anew does not alter what already waits.
    if (IsChannelEnabled(channelId)) schedule_.Add({id, channelId, FindChannel(channelId)->importance, record});
}

void NotificationCenter::CancelDisplayed(int id) {
    std::erase_if(displayed_, [id](const auto& shown) { return shown.id == id; });
    desktop_.Close(id);
}

void NotificationCenter::Cancel(int id) {
    CancelScheduled(id);
    CancelDisplayed(id);
}

void NotificationCenter::CancelAllDisplayed() {
    while (!displayed_.empty()) CancelDisplayed(displayed_.back().id);
}

void NotificationCenter::CancelAll() {
    CancelAllScheduled();
    CancelAllDisplayed();
}

void NotificationCenter::Update() {
    // What was left over from the last run waits until the game has started and had its chance to cancel it.
    if (channels_.empty()) return;
    // TakeDue gives a separate list, so `onReceived` may send or cancel during the loop.
    for (const ScheduledNotification& due : schedule_.TakeDue(DateTime::Now())) {
        // A repeat replaces its earlier showing, which keeps one displayed entry for an id.
        CancelDisplayed(due.id);
        displayed_.push_back(due);
        if (!headless_) desktop_.Show(due);
        if (onReceived) onReceived(due.id);
    }
    schedule_.Save();
}

}  // namespace sf
