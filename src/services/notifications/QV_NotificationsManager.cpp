/*
 * Keeps PendingNotifications in step with the platform while the game starts, loses focus, returns
 * and quits. Sending makes a fresh record on an authored asset and adds an entry to the list; with
 * Queue set, the record reaches the platform only in OnBackgrounding, which then stores the
 * entries that are to survive. OnForegrounding empties the list and rebuilds it from the stored
 * ones. Entries hold handles to assets that `notifications` owns. OnCreate has to set Instance
 * before Initialize runs, because the serializer and the platform find assets through it.
 */
#include "services/notifications/QV_NotificationsManager.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/Node.h"
#include "platform/services/Services.h"

namespace sf {
namespace {

DateTime DeliveryTimeOf(const PendingNotification& pending) {
    return pending.Notification->DeliveryTime();
}

}  // namespace

void QV_NotificationsManager::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
}

void QV_NotificationsManager::OnStart() {
    Initialize();
    IsInitialized = true;
}

void QV_NotificationsManager::Initialize() {
    auto platform = std::make_unique<AndroidNotificationsPlatform>();
    if (!channels.empty()) platform->DefaultChannelId = channels.front().Id();
    for (const NotificationChannelSettings& channel : channels) channel.RegisterChannel();
    platform->NotificationReceived.Add(*this, &QV_NotificationsManager::OnNotificationReceived);
    Platform = std::move(platform);
    // A serializer that was set beforehand is kept.
    if (!Serializer) {
        Serializer = std::make_unique<NotificationsSerializer>(Services::Get().Folder().PathOf(DefaultFilename));
    }
    // The start counts as a return to the foreground, which loads what the last run stored. It
    // needs both Platform and Serializer, so it comes last.
    OnForegrounding();
}

void QV_NotificationsManager::OnUpdate() {
    if (!Has(Queue) || PendingNotifications.empty()) return;
    // `now` is read once, so the removal and the events below measure against the same moment. A
    // delivery time equal to it has not expired yet.
    const auto expired = [now = DateTime::Now()](const auto& pending) { return DeliveryTimeOf(pending) < now; };
    // A copy, since a listener may send the next notification.
    const std::vector before(PendingNotifications.rbegin(), PendingNotifications.rend());
    // The list is cleaned before any listener runs, so a listener sees it without the expired
    // entries.
    std::erase_if(PendingNotifications, expired);
    for (const PendingNotification& pending : before) {
        if (expired(pending)) LocalNotificationExpired(pending);
    }
}

void QV_NotificationsManager::OnFocus(bool focused) {
    // Until Initialize has set the platform there is nothing to hand over or take back.
    if (!Platform) return;
    inForeground_ = focused;
    focused ? OnForegrounding() : OnBackgrounding();
}

void QV_NotificationsManager::OnForegrounding() {
    Platform->DismissAllDisplayedNotifications();
    PendingNotifications.clear();
    Platform->OnForeground();
    const auto saved = Serializer->Deserialize();
    // The service's copies are withdrawn here, and the loop below decides which notifications live
    // on. Without ClearOnForegrounding they stay scheduled and are only listed again.
    if (Has(ClearOnForegrounding)) Platform->CancelAllScheduledNotifications();

    for (const Handle notification : saved) {
        if (notification->DeliveryTime() <= DateTime::Now()) continue;
        if (!Has(ClearOnForegrounding)) {
            PendingNotifications.emplace_back(*notification);
        } else if (Has(RescheduleAfterClearing)) {
            // Deserialize marked it as scheduled, but the service's copy has just been cancelled.
            // Left set, the flag would make HandOverQueue pass it over and it would never be sent
            // again.
            notification->Scheduled = false;
            ScheduleNotification(notification)->Reschedule = true;
        }
    }
}

void QV_NotificationsManager::OnBackgrounding() {
    Platform->OnBackground();
    // Has to come before the selection below, which keeps only entries already marked as
    // scheduled.
    if (Has(Queue)) HandOverQueue();

    std::vector<PendingNotification> stored;
    for (const PendingNotification& pending : PendingNotifications) {
        // With mode Queue every scheduled entry is stored, with QueueAndClear none, and with
        // QueueClearAndReschedule those sent with `reschedule`.
        const bool outlastsReturn = !Has(ClearOnForegrounding) || (Has(RescheduleAfterClearing) && pending.Reschedule);
        if (pending.Notification->Scheduled && outlastsReturn) stored.push_back(pending);
    }
    Serializer->Serialize(stored);
}

void QV_NotificationsManager::HandOverQueue() {
    // An entry due in 1.5 seconds is dropped and one due in exactly 2 seconds stays. Entries the
    // service already has are kept whatever their time.
    std::erase_if(PendingNotifications, [](const PendingNotification& pending) {
        return !pending.Notification->Scheduled && DeliveryTimeOf(pending) - DateTime::Now() < MinimumNotificationTime;
    });

    const auto hasBadge = [](const auto& pending) { return pending.Notification->BadgeNumber().has_value(); };
    const bool numbering = autoBadging && std::ranges::none_of(PendingNotifications, hasBadge);
    if (numbering) {
        // Numbers follow delivery time, not the order of sending: entries due at 12:00 and 10:00
        // get badges 2 and 1. Those already scheduled neither get a number nor use one up.
        std::ranges::stable_sort(PendingNotifications, {}, DeliveryTimeOf);
        int badge = 0;
        for (const PendingNotification& pending : PendingNotifications) {
            if (!pending.Notification->Scheduled) pending.Notification->SetBadgeNumber(++badge);
        }
    }
    for (const PendingNotification& pending : std::views::reverse(PendingNotifications)) {
        // Skipping scheduled entries lets this run twice in a row, as when the game loses focus
        // and then quits, without sending anything again.
        if (!pending.Notification->Scheduled) Platform->ScheduleNotification(*pending.Notification);
        // The number was only for this hand-over. If it stayed on the record, `hasBadge` would
        // find it next time and switch the numbering off.
        if (numbering) pending.Notification->SetBadgeNumber(std::nullopt);
    }
}

void QV_NotificationsManager::SendNotification(Mediator::NotificationPlacement placement, DateTime deliveryTime,
                                               bool reschedule) {
    const Handle notification = FindByPlacement(placement);
    if (!notification) return;
    notification->CreateNotification(deliveryTime);
    // The pointer is used at once, since it refers into the vector and the next change may
    // invalidate it.
    if (PendingNotification* pending = ScheduleNotification(notification)) pending->Reschedule = reschedule;
}

PendingNotification* QV_NotificationsManager::ScheduleNotification(Handle<NotificationSettings> notification) {
    if (!notification || !Platform) return nullptr;
    // With Queue set the record stays unscheduled until HandOverQueue.
    if (!Has(Queue)) Platform->ScheduleNotification(*notification);
    return &PendingNotifications.emplace_back(*notification);
}

void QV_NotificationsManager::CancelNotification(Mediator::NotificationPlacement placement) {
    const Handle notification = FindByPlacement(placement);
    if (!notification || !Platform) return;
    Platform->CancelNotification(notification->Id());
    // A queued notification exists only in this list, so cancelling it with the platform alone
    // would still let it be handed over later.
    TakePending(notification->Id());
}

void QV_NotificationsManager::CancelAllNotifications() {
    if (Platform) Platform->CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void QV_NotificationsManager::DismissNotification(int notificationId) {
    if (Platform) Platform->DismissNotification(notificationId);
}

void QV_NotificationsManager::DismissAllNotifications() {
    if (Platform) Platform->DismissAllDisplayedNotifications();
}

Handle<NotificationSettings> QV_NotificationsManager::GetLastNotification() {
    return Platform ? Platform->GetLastNotification() : nullptr;
}

void QV_NotificationsManager::OnNotificationReceived(NotificationSettings& delivered) {
    if (!inForeground_) return;
    // The entry leaves the list before the event, so OnUpdate cannot report it as expired as well.
    if (const auto pending = TakePending(delivered.Id())) LocalNotificationDelivered(*pending);
}

std::optional<PendingNotification> QV_NotificationsManager::TakePending(int id) {
    const auto entry =
        std::ranges::find(PendingNotifications, id, [](auto& pending) { return pending.Notification->Id(); });
    if (entry == PendingNotifications.end()) return std::nullopt;
    // Copied first, because erasing invalidates the iterator.
    const PendingNotification taken = *entry;
    PendingNotifications.erase(entry);
    return taken;
}

Handle<NotificationSettings> QV_NotificationsManager::FindById(int id) const {
    const auto found = std::ranges::find(notifications, id, &NotificationSettings::uniqueId);
    return found == notifications.end() ? nullptr : found->get();
}

Handle<NotificationSettings> QV_NotificationsManager::FindByPlacement(Mediator::NotificationPlacement placement) const {
    // If several notifications share a placement, the first in the list answers.
    const auto found = std::ranges::find(notifications, placement, &NotificationSettings::placement);
    return found == notifications.end() ? nullptr : found->get();
}

}  // namespace sf
