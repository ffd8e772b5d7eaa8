#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/services/notifications/Notification.h"

namespace sf {

struct Mediator {
    enum class ChannelIds { DefaultChannel, GiftsChannel, EnergyChannel };
    /// Each names one notification.
    enum class NotificationPlacement { Default, Default1, Default2, Default3, Default4 };

    /// The members' names in order; a channel's is its id with the service.
    static const std::vector<std::string_view>& ChannelNames();
};

struct NotificationChannelSettings {
    /// The values are the service's importances and visibilities.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    Mediator::ChannelIds id{};
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showLights = true;
    bool vibrates = true;
    bool highPriority = false;
    NotificationStyle style = NotificationStyle::Popup;
    PrivacyMode privacy = PrivacyMode::Public;

    std::string Id() const;
    void RegisterChannel() const;
};

/// One authored notification, and the record last made from it.
class NotificationSettings : public Object {
public:
    /// Its id with the service.
    int uniqueId = 0;
    Mediator::NotificationPlacement placement{};
    Mediator::ChannelIds channelId{};
    std::string title, body, intentData;
    int badgeNumber = Notification::kNoNumber;
    std::string smallIcon, largeIcon;
    /// 0xRRGGBBAA.
    std::uint32_t color = 0xFFFFFFFF;
    bool shouldAutoCancel = false;
    /// The record has been handed to the service.
    bool Scheduled = false;
    Notification internalNotification;

    /// Makes a new record, which the service does not have yet.
    void CreateNotification(DateTime deliveryTime);
    void OnScheduled() { Scheduled = true; }

    int Id() const { return uniqueId; }
    std::string ChannelId() const;
    std::optional<int> BadgeNumber() const;
    void SetBadgeNumber(std::optional<int> number);
    DateTime DeliveryTime() const { return internalNotification.fireTime; }
    void SetDeliveryTime(DateTime time) { internalNotification.fireTime = time; }
};

struct PendingNotification {
    explicit PendingNotification(NotificationSettings& notification) : Notification(notification) {}

    Handle<NotificationSettings> Notification;
    /// It is scheduled again when the game comes back to the foreground.
    bool Reschedule = false;
};

}  // namespace sf
