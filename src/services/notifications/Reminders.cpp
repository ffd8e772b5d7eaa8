/*
 * Schedules two reminders directly with the notification service, without the assets or queue of
 * QV_NotificationsManager. QvNotificationManager sends one that repeats daily from 17:00 tomorrow;
 * NotificationSystem sends one for 18:00 tomorrow. Each remembers the id of its last reminder and
 * cancels that before sending again, so repeated calls move the reminder instead of piling up
 * more. The channels are registered in the OnStart methods, which should run before anything is
 * sent.
 */
#include "services/notifications/Reminders.h"

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"

namespace sf {
namespace {

constexpr char kDailyChannel[] = "notifl";
constexpr int kDailyHour = 17;
constexpr char kOneOffChannel[] = "default_channel";
constexpr int kOneOffHour = 18;
constexpr char kLargeIcon[] = "icon_0";
constexpr char kSmallIcon[] = "icon_1";
constexpr std::uint32_t kGreen = 0x00FF00FF;

NotificationCenter& Center() {
    return Services::Get().Notifications();
}

DateTime TomorrowAt(int hour) {
    // Counts from midnight today, so a call at 09:00 on Monday and one at 23:00 both give Tuesday
    // at that hour. The result is never earlier than the coming midnight.
    return DateTime::Today().AddDays(1).AddHours(hour);
}

}  // namespace

void QvNotificationManager::OnStart() {
    CreateNotifChannel();
    // Withdraws the reminder that `brickNotificationId` names; a new one is set only when
    // SendNotification is called.
    CancelNotification();
}

void QvNotificationManager::CreateNotifChannel() {
    Center().RegisterChannel({.id = kDailyChannel,
                              .name = "playreminder",
                              .description = "Reminds the player to play the game",
                              .importance = 4});
}

void QvNotificationManager::CancelNotification() {
    Center().Cancel(brickNotificationId);
}

void QvNotificationManager::SendNotification() {
    // The delivery time is left out here because SendNotificationCondition sets it.
    SendNotificationCondition({.title = "Can you BREAK 💥 trough all the levels?",
                               .text = "Break 🔨 the bricks 🧱 and rescue animals 🐶",
                               .smallIcon = kSmallIcon,
                               .largeIcon = kLargeIcon,
                               .repeatInterval = TimeSpan::FromDays(1),
                               .autoCancel = true});
}

void QvNotificationManager::SendNotificationCondition(Notification reminder) {
    // Must come before the send, which overwrites the id; afterwards the earlier reminder could no
    // longer be reached through it.
    CancelNotification();
    // Replaces any time the caller put in. The parameter is a copy, so the caller's record is
    // unchanged.
    reminder.fireTime = TomorrowAt(kDailyHour);
    brickNotificationId = Center().Send(reminder, kDailyChannel);
    Log("Danas/sutra u ovoliko sati {}", DateTime::Today().AddHours(kDailyHour).ToString());
    Log("Do 17h ima {} sati", DateTime::Now().Hour() - kDailyHour);
    Log("Notification will fire at {}", reminder.fireTime.ToString());
}

void NotificationSystem::OnCreate() {
    // A second instance removes its own node and leaves the first in place.
    if (Instance) return Destroy(node());
    Instance = this;
}

void NotificationSystem::OnStart() {
    // Names no id, so it is not limited to the reminder this class sent.
    Center().CancelAll();
    Center().RegisterChannel(
        {.id = kOneOffChannel, .name = "Default Channel", .description = "For Generic Notifications", .importance = 3});
}

// No energy level is looked at here: the reminder goes out at the fixed hour tomorrow unless it is
// cancelled or replaced first.
void NotificationSystem::SendMaxEnergyNotification() {
    CancelMaxEnergyNotification();
    const Notification reminder = {.title = "Can you BREAK 💥 trough all levels?",
                                   .text = "Break 🔨 the bricks 🧱 and earn more stars!\t🌟",
                                   .smallIcon = kSmallIcon,
                                   .largeIcon = kLargeIcon,
                                   .colour = kGreen,
                                   .fireTime = TomorrowAt(kOneOffHour)};
    shatterfieldNotificationID_ = Center().Send(reminder, kOneOffChannel);
}

void NotificationSystem::CancelMaxEnergyNotification() {
    Center().Cancel(shatterfieldNotificationID_);
}

}  // namespace sf
