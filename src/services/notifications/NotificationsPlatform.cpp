/*
 * Connects the notifications manager to the run's notification service. Outgoing calls pass an
 * asset's record, channel id and own id to the service; incoming ids are turned back into assets
 * through the manager's FindById. The manager's Instance must therefore be set before a
 * notification arrives or GetLastNotification is asked about one.
 */
#include "services/notifications/NotificationsPlatform.h"

#include "platform/core/RunStatic.h"
#include "platform/services/Services.h"
#include "services/notifications/QV_NotificationsManager.h"

namespace sf {
namespace {

RunStatic<bool> extensionsInitialized;

NotificationCenter& Center() {
    return Services::Get().Notifications();
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    // The daily reminders arrive here too, and have no asset.
    Center().onReceived = [this](int id) {
        // An id without an asset yields a null handle and raises no event.
        if (const Handle received = QV_NotificationsManager::Instance->FindById(id)) NotificationReceived(*received);
    };
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() {
    // The callback holds `this`, so it must not outlive the platform object.
    Center().onReceived = nullptr;
}

void AndroidNotificationsPlatform::ScheduleNotification(NotificationSettings& gameNotification) {
    Center().SendWithId(gameNotification.internalNotification, gameNotification.ChannelId(), gameNotification.Id());
    // Marked only after the send has returned, so an exception from the service leaves the
    // notification unscheduled.
    gameNotification.OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int notificationId) {
    Center().CancelScheduled(notificationId);
}

void AndroidNotificationsPlatform::DismissNotification(int notificationId) {
    Center().CancelDisplayed(notificationId);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    Center().CancelAllDisplayed();
}

Handle<NotificationSettings> AndroidNotificationsPlatform::GetLastNotification() {
    const std::optional<int> id = Center().openedFrom;
    // Null both when the game was not opened from a notification and when the id belongs to no
    // asset.
    return id ? QV_NotificationsManager::Instance->FindById(*id) : nullptr;
}

bool AndroidNotificationCenterExtensions::Initialize() {
    extensionsInitialized = true;
    return true;
}

bool AndroidNotificationCenterExtensions::AreNotificationsEnabled(const std::string& channelId) {
    return !extensionsInitialized || Center().IsChannelEnabled(channelId);
}

}  // namespace sf
