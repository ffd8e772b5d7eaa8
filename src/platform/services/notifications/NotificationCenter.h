#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/notifications/DesktopNotifier.h"
#include "platform/services/notifications/NotificationSchedule.h"

namespace sf {

/// The local-notification service: a schedule in the data folder, shown through the desktop when it falls due.
class NotificationCenter {
public:
    /// A headless run only lists what it would show.
    NotificationCenter(const DataFolder& folder, bool headless) : schedule_(folder), headless_(headless) {}

    /// For a timer, while the game is closed: shows what is due and moves repeats on. A running game does that itself.
    /// Throws FileError when the folder cannot be used.
    static void DeliverDue(const std::string& dataDir, DateTime now);

    void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    /// Null when it is not registered.
    const NotificationChannel* FindChannel(const std::string& id) const;
    /// False for a channel that is not registered or has no importance: what is sent on it is never shown.
    bool IsChannelEnabled(const std::string& id) const;

    /// Schedules the record under an id of the service's choosing, which it gives.
    int Send(const Notification& record, const std::string& channelId);
    void SendWithId(const Notification& record, const std::string& channelId, int id);

    void CancelScheduled(int id) { schedule_.Remove(id); }
    void CancelDisplayed(int id);
    void Cancel(int id);
    void CancelAllScheduled() { schedule_.Clear(); }
    void CancelAllDisplayed();
    void CancelAll();

    const std::vector<ScheduledNotification>& Scheduled() const { return schedule_.Entries(); }
    const std::vector<ScheduledNotification>& Displayed() const { return displayed_; }

    /// Shows what is due.
    void Update();
    void Flush() { schedule_.Save(); }

    /// Told the id of each notification that falls due while the game runs.
    std::function<void(int id)> onReceived;
    /// The notification that the game was opened from. The desktop's bubbles open nothing, so only tests set it.
    std::optional<int> openedFrom;

private:
    /// Above the ids that the game chooses itself.
    static constexpr int kFirstChosenId = 1'000'000;

    NotificationSchedule schedule_;
    bool headless_;
    DesktopNotifier desktop_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<ScheduledNotification> displayed_;
    int nextId_ = kFirstChosenId;
};

}  // namespace sf
