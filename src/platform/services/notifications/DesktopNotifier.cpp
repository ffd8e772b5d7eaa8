/*
 * Shows notifications with libnotify and keeps a handle to each one the desktop accepted, so that
 * Close can find it by id. The first Show connects to the library.
 */
#include "platform/services/notifications/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "platform/core/Data.h"
#include "platform/core/Log.h"

namespace sf {
namespace {

constexpr int kOrdinaryImportance = 3;

void Connect() {
    // Show calls this each time, so all but the first successful connection must cost nothing.
    if (notify_is_initted()) return;
    // The library warns on standard error when the desktop has no notification service.
    g_log_set_handler(
        "libnotify", G_LOG_LEVEL_MASK, [](const char*, GLogLevelFlags, const char* text, void*) { Log("{}", text); },
        nullptr);
    notify_init("Shatterfield");
}

std::string IconPath(const std::string& name) {
    return name.empty() ? "" : Assets::Path("art/notifications/" + name + ".svg");
}

}  // namespace

// Dropping the handle releases the object but does not close what is on the screen.
struct DesktopNotifier::Bubble {
    std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

DesktopNotifier::DesktopNotifier() = default;

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::Show(const ScheduledNotification& notification) {
    Connect();
    const Notification& record = notification.record;
    const std::string icon = IconPath(record.largeIcon.empty() ? record.smallIcon : record.largeIcon);
    auto bubble = std::make_unique<Bubble>();
    bubble->handle.reset(notify_notification_new(record.title.c_str(), record.text.c_str(), icon.c_str()));
    // The desktop's highest urgency is for emergencies, which no reminder is.
    const bool quiet = notification.importance < kOrdinaryImportance;
    // Importance 2 gives low urgency; 3 and 4 both give normal.
    notify_notification_set_urgency(bubble->handle.get(), quiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
    // Storing under an id that is already held drops the older handle without closing its bubble,
    // so callers close that id first.
    if (notify_notification_show(bubble->handle.get(), nullptr)) bubbles_[notification.id] = std::move(bubble);
}

void DesktopNotifier::Close(int id) {
    // An id that is not held gives an empty node, and nothing happens.
    const auto shown = bubbles_.extract(id);
    if (shown) notify_notification_close(shown.mapped()->handle.get(), nullptr);
}

}  // namespace sf
