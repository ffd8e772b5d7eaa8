#pragma once

#include "platform/scene/Component.h"
#include "platform/services/notifications/Notification.h"

namespace sf {

/// On quitting, sets a reminder for 17:00 of the next day that repeats daily until the game is started again.
class QvNotificationManager : public Component {
public:
    int brickNotificationId = 0;

    void OnStart() override;
    void OnQuit() override { SendNotification(); }

private:
    void CreateNotifChannel();
    void CancelNotification();
    void SendNotification();
    void SendNotificationCondition(Notification reminder);
};

/// Keeps one reminder for 18:00 of the day after the game was last paused, resumed or quit.
/// Its start cancels every notification of the game.
class NotificationSystem : public Component {
public:
    static inline Handle<NotificationSystem> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool) override { SendMaxEnergyNotification(); }
    void OnQuit() override { SendMaxEnergyNotification(); }

private:
    void SendMaxEnergyNotification();
    void CancelMaxEnergyNotification();

    int shatterfieldNotificationID_ = 0;
};

}  // namespace sf
