#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "services/notifications/NotificationsPlatform.h"
#include "services/notifications/NotificationsSerializer.h"

namespace sf {

class Data;

/// Schedules the authored notifications. By default it holds them back while the game is in front, hands them to the
/// service when the game loses focus, and takes them back when it returns.
class QV_NotificationsManager : public Component {
public:
    /// Flags.
    enum OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = Queue | ClearOnForegrounding,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = QueueAndClear | RescheduleAfterClearing,
    };

    static inline Handle<QV_NotificationsManager> Instance;
    static constexpr char DefaultFilename[] = "notifications.bin";
    /// A queued notification that is due sooner than this when the game loses focus is dropped.
    static constexpr TimeSpan MinimumNotificationTime = TimeSpan::FromTicks(2 * TimeSpan::kTicksPerSecond);

    OperatingMode mode = QueueClearAndReschedule;
    /// Numbers the badges in the order of delivery, unless some notification brings a number of its own.
    bool autoBadging = true;
    std::vector<NotificationChannelSettings> channels;
    std::vector<std::unique_ptr<NotificationSettings>> notifications;

    bool IsInitialized = false;
    Event<const PendingNotification&> LocalNotificationDelivered;
    Event<const PendingNotification&> LocalNotificationExpired;
    std::unique_ptr<INotificationsPlatform> Platform;
    std::vector<PendingNotification> PendingNotifications;
    std::unique_ptr<INotificationsSerializer> Serializer;

    /// Takes the mode, the channels and the notifications from their data file.
    void Configure(const Data& data);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    /// On the desktop a game can quit without losing focus first.
    void OnQuit() override { OnFocus(false); }
    void OnDestroy() override { Platform.reset(); }

    /// A placement without a notification is ignored.
    void SendNotification(Mediator::NotificationPlacement placement, DateTime deliveryTime, bool reschedule);
    /// The new entry, good until the list next changes; null without a notification or before the first frame.
    PendingNotification* ScheduleNotification(Handle<NotificationSettings> notification);
    void CancelNotification(Mediator::NotificationPlacement placement);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    Handle<NotificationSettings> GetLastNotification();
    Handle<NotificationSettings> FindById(int id) const;

private:
    bool Has(OperatingMode flags) const { return (mode & flags) == flags; }
    Handle<NotificationSettings> FindByPlacement(Mediator::NotificationPlacement placement) const;
    std::optional<PendingNotification> TakePending(int id);
    void Initialize();
    void OnForegrounding();
    void OnBackgrounding();
    void HandOverQueue();
    void OnNotificationReceived(NotificationSettings& delivered);

    bool inForeground_ = true;
};

}  // namespace sf
