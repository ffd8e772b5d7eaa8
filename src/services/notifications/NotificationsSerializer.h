#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/notifications/NotificationAssets.h"

namespace sf {

class INotificationsSerializer {
public:
    virtual ~INotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
    /// The stored notifications' assets, which then carry the stored badge and delivery time.
    virtual std::vector<Handle<NotificationSettings>> Deserialize() = 0;
};

/// A little-endian file: a version byte and a count, then each entry's id, badge number and delivery time.
/// Reading keeps every entry that is whole and names a known notification.
class NotificationsSerializer : public INotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 1;

    explicit NotificationsSerializer(std::string path) : filename_(std::move(path)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) override;
    std::vector<Handle<NotificationSettings>> Deserialize() override;

private:
    std::string filename_;
};

}  // namespace sf
