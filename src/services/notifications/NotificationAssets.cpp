/*
 * Carries authored channels and notifications over into the records that the notification service
 * takes. Channel ids come from one name table, so a notification's channel id matches the one its
 * channel was registered under. A notification keeps its authored fields apart from
 * `internalNotification`; the badge and delivery time accessors work on that record, so they mean
 * something only after CreateNotification.
 */
#include "services/notifications/NotificationAssets.h"

#include "platform/services/Services.h"

namespace sf {
namespace {

// The enumerator's value is the index into ChannelNames, so the two lists must keep the same
// order. A value outside the table makes `at` throw std::out_of_range.
std::string NameOf(Mediator::ChannelIds channel) {
    return std::string(Mediator::ChannelNames().at(static_cast<std::size_t>(channel)));
}

}  // namespace

const std::vector<std::string_view>& Mediator::ChannelNames() {
    static const std::vector<std::string_view> kNames = {"DefaultChannel", "GiftsChannel", "EnergyChannel"};
    return kNames;
}

std::string NotificationChannelSettings::Id() const {
    return NameOf(id);
}

void NotificationChannelSettings::RegisterChannel() const {
    Services::Get().Notifications().RegisterChannel({.id = Id(),
                                                     .name = name,
                                                     .description = description,
                                                     .importance = static_cast<int>(style),
                                                     .bypassDoNotDisturb = highPriority,
                                                     .showBadge = showsBadge,
                                                     .lights = showLights,
                                                     .vibration = vibrates,
                                                     .lockScreenVisibility = static_cast<int>(privacy)});
}

void NotificationSettings::CreateNotification(DateTime deliveryTime) {
    Scheduled = false;
    // The whole record is replaced, so a badge number or delivery time set on the previous one is
    // lost and the authored badge returns. The channel's id doubles as the group.
    internalNotification = {.title = title,
                            .text = body,
                            .smallIcon = smallIcon,
                            .largeIcon = largeIcon,
                            .colour = color,
                            .fireTime = deliveryTime,
                            .number = badgeNumber,
                            .autoCancel = shouldAutoCancel,
                            .group = ChannelId(),
                            .intentData = intentData};
}

std::string NotificationSettings::ChannelId() const {
    return NameOf(channelId);
}

std::optional<int> NotificationSettings::BadgeNumber() const {
    // Translates the record's kNoNumber marker into an empty optional; SetBadgeNumber does the
    // reverse.
    if (internalNotification.number == Notification::kNoNumber) return std::nullopt;
    return internalNotification.number;
}

void NotificationSettings::SetBadgeNumber(std::optional<int> number) {
    internalNotification.number = number.value_or(Notification::kNoNumber);
}

}  // namespace sf
