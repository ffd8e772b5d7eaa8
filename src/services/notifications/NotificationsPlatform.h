#pragma once

#include <string>

#include "platform/core/Event.h"
#include "services/notifications/NotificationAssets.h"

namespace sf {

/// What the notifications manager needs of a system's notification service.
class INotificationsPlatform {
public:
    virtual ~INotificationsPlatform() = default;

    /// A notification arrived while the game runs.
    Event<NotificationSettings&> NotificationReceived;

    virtual void ScheduleNotification(NotificationSettings& gameNotification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The notification that the game was opened from, if any.
    virtual Handle<NotificationSettings> GetLastNotification() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
};

/// The same on top of the run's notification service.
class AndroidNotificationsPlatform : public INotificationsPlatform {
public:
    AndroidNotificationsPlatform();
    ~AndroidNotificationsPlatform() override;

    std::string DefaultChannelId;

    void ScheduleNotification(NotificationSettings& gameNotification) override;
    void CancelNotification(int notificationId) override;
    void DismissNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    Handle<NotificationSettings> GetLastNotification() override;
};

/// Asks the service whether notifications would be shown. Before Initialize the answer is always yes.
struct AndroidNotificationCenterExtensions {
    static bool Initialize();
    /// The desktop has no switch for one program's notifications as a whole.
    static bool AreNotificationsEnabled() { return true; }
    static bool AreNotificationsEnabled(const std::string& channelId);
};

}  // namespace sf
