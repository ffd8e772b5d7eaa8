#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/EventLog.h"
#include "platform/services/Settings.h"
#include "platform/services/notifications/NotificationCenter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace sf {

class CloudStore;

struct ServiceOptions {
    /// Empty for DataFolder::DefaultPath().
    std::string dataDir;
    /// Nothing reaches the desktop: pages and notifications are only recorded, and the network counts as reachable.
    bool headless = false;
    /// The network counts as not reachable.
    bool offline = false;
};

/// Every seam between one run of the game and the world outside it, apart from the display and the sound.
class Services {
public:
    /// Throws std::runtime_error with one line for the player when the data folder or its settings cannot be used.
    explicit Services(const ServiceOptions& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The services of the current run.
    static Services& Get();

    /// Once a frame. The services' callbacks are all made from here.
    void Update(float realSeconds);
    /// Writes out whatever is held back; after the pause and quit hooks.
    void Flush();
    /// Raised by Flush, for what must be written once every hook has had its say.
    Event<> onFlush;

    const DataFolder& Folder() const { return folder_; }
    const Settings& Config() const { return settings_; }

    /// Opens a web page in the player's browser. Any address but an http or https page is refused and logged.
    void OpenPage(const std::string& address);
    const std::vector<std::string>& OpenedPages() const { return openedPages_; }

    bool IsNetworkReachable() const;
    void SetOffline(bool offline) { options_.offline = offline; }

    /// The analytics service that takes a name alone.
    EventLog& Events() { return events_; }
    /// The second analytics service, which takes a name and a JSON text: "level_start" and "level_finish".
    EventLog& LevelEvents() { return levelEvents_; }

    NotificationCenter& Notifications() { return notifications_; }
    /// The client of the cloud store, made from the settings of the first call and kept for the run.
    CloudStore& Cloud(const CloudSettings& settings);

private:
    ServiceOptions options_;
    DataFolder folder_;
    Settings settings_;
    PrefsFile prefs_;
    EventLog events_;
    EventLog levelEvents_;
    NotificationCenter notifications_;
    std::unique_ptr<CloudStore> cloud_;
    std::vector<std::string> openedPages_;
};

}  // namespace sf
