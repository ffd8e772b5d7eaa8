#pragma once

#include <map>
#include <memory>

#include "platform/services/notifications/Notification.h"

namespace sf {

/// Shows notifications through the desktop's notification service. Without one, it quietly shows nothing.
class DesktopNotifier {
public:
    DesktopNotifier();
    /// What is on show stays there.
    ~DesktopNotifier();

    void Show(const ScheduledNotification& notification);
    /// Reaches only what this process showed: the desktop hands its ids to other programs later.
    void Close(int id);

private:
    struct Bubble;
    std::map<int, std::unique_ptr<Bubble>> bubbles_;
};

}  // namespace sf
