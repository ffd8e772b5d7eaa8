#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace sf {

struct NotificationChannel {
    std::string id;
    std::string name = {};
    std::string description = {};
    /// 0 is never shown, 2 is shown without a sound, 3 is ordinary, 4 asks for attention.
    int importance = 3;
    bool bypassDoNotDisturb = false;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    /// -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 0;
};

struct Notification {
    static constexpr int kNoNumber = -1;

    std::string title;
    std::string text;
    /// Names of pictures in assets/art/notifications/.
    std::string smallIcon = {};
    std::string largeIcon = {};
    /// 0xRRGGBBAA.
    std::optional<std::uint32_t> colour = {};
    DateTime fireTime = {};
    /// Zero for a notification that fires once.
    TimeSpan repeatInterval = {};
    /// The badge number.
    int number = kNoNumber;
    bool autoCancel = false;
    std::string group = {};
    std::string intentData = {};
};

/// A notification in the service's hands.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    /// Its channel's, when it was sent.
    int importance = 0;
    Notification record;
};

}  // namespace sf
