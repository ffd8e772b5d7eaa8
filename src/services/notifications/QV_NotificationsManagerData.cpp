/*
 * Fills the manager from its data file: the mode first, then the channels, then the notifications.
 * Each choice is read as a position in a list of names and turned into an enumerator, so the names
 * and enumerators must stay in the same order. Configure has to run before OnStart, which
 * registers the channels it finds.
 */
#include <array>

#include "platform/core/Data.h"
#include "services/notifications/QV_NotificationsManager.h"

namespace sf {
namespace {

NotificationChannelSettings ReadChannel(const Data& data) {
    using enum NotificationChannelSettings::NotificationStyle;
    return {.id = Mediator::ChannelIds{data["id"].OneOf(Mediator::ChannelNames())},
            .name = data["name"].Text(),
            .description = data["description"].Text(),
            .style = std::array{None, NoSound, Default,
                                Popup}[data["style"].OneOf({"None", "NoSound", "Default", "Popup"})]};
}

// Colour and intent data are not read and keep the class's defaults. A missing badge number
// becomes kNoNumber, which leaves the notification open to automatic numbering.
std::unique_ptr<NotificationSettings> ReadNotification(const Data& data) {
    auto notification = std::make_unique<NotificationSettings>();
    notification->uniqueId = data["id"].Int();
    notification->placement = Mediator::NotificationPlacement{
        data["placement"].OneOf({"Default", "Default1", "Default2", "Default3", "Default4"})};
    notification->channelId = Mediator::ChannelIds{data["channel"].OneOf(Mediator::ChannelNames())};
    notification->title = data["title"].Text();
    notification->body = data["body"].Text();
    notification->smallIcon = data["smallIcon"].Text();
    notification->largeIcon = data["largeIcon"].Text();
    notification->badgeNumber = data.Int("badgeNumber", Notification::kNoNumber);
    notification->shouldAutoCancel = data.Bool("autoCancel", true);
    return notification;
}

}  // namespace

void QV_NotificationsManager::Configure(const Data& data) {
    // Runs parallel to the names below. A table is needed because the flags' values are not
    // positions: "QueueClearAndReschedule" is at position 4 but has the value 7.
    constexpr std::array kModes = {NoQueue, Queue, ClearOnForegrounding, QueueAndClear, QueueClearAndReschedule};
    mode = kModes[data["mode"].OneOf(
        {"NoQueue", "Queue", "ClearOnForegrounding", "QueueAndClear", "QueueClearAndReschedule"})];
    autoBadging = data.Bool("autoBadging", true);
    for (const Data& channel : data["channels"].Items()) channels.push_back(ReadChannel(channel));
    for (const Data& entry : data["notifications"].Items()) {
        // Ids must be unique, since FindById returns the first match and the service is addressed
        // by the same number. Each entry is added before the next is checked, so repeats within
        // the file are found.
        if (FindById(entry["id"].Int())) entry["id"].Reject("is the id of an earlier notification");
        notifications.push_back(ReadNotification(entry));
    }
}

}  // namespace sf
