/*
 * Ties together the settings, preferences, event logs, notifications and cloud client of one run,
 * and guards what goes out to the desktop. The constructor publishes the object through `current`,
 * which Get() returns until the destructor clears it. Update drives the services frame by frame,
 * while Flush forces out what they still hold.
 */
#include "platform/services/Services.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/cloud/CloudStore.h"

namespace sf {
namespace {

Services* current = nullptr;

// Asks the system only: no packet is sent.
bool HasNetworkLink() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // The loop ends through `found` rather than a return, so that the list is freed on every path.
    for (const ifaddrs* link = interfaces; link && !found; link = link->ifa_next) {
        // An interface may have no address, in which case ifa_addr is null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        found = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

// Any other address could open a file, run a script or pass an option to the desktop's opener.
bool IsWebPage(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(address.substr(0, schemeEnd));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = address.substr(schemeEnd + 3);
    const bool hasHost = !rest.empty() && rest.front() != '/';
    // Spaces, control characters and DEL are refused anywhere in the address.
    const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return (scheme == "http" || scheme == "https") && hasHost && plain;
}

}  // namespace

Services::Services(const ServiceOptions& options)
    : options_(options),
      folder_(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      settings_(Settings::Load(folder_.PathOf("settings.json"))),
      prefs_(folder_.PathOf("prefs.json")),
      events_(folder_.PathOf("events.jsonl"), options.headless),
      levelEvents_(folder_.PathOf("level_events.jsonl"), options.headless),
      notifications_(folder_, options.headless) {
    // Set last: if a member's constructor throws, no pointer to a half-made object is left behind.
    current = this;
}

Services::~Services() {
    current = nullptr;
}

Services& Services::Get() {
    if (!current) throw std::logic_error("The services are used outside a run of the game");
    return *current;
}

void Services::Update(float realSeconds) {
    // The logs are flushed at the end, so that events sent from the callbacks above reach their
    // files in the same frame. There is no cloud client until Cloud() is first called.
    if (cloud_) cloud_->Update();
    notifications_.Update();
    prefs_.Update(realSeconds);
    events_.Flush();
    levelEvents_.Flush();
}

void Services::Flush() {
    // Comes first, so that what its listeners change or send is still covered by the writes below.
    onFlush();
    Prefs::Save();
    notifications_.Flush();
    events_.Flush();
    levelEvents_.Flush();
}

void Services::OpenPage(const std::string& address) {
    if (!IsWebPage(address)) return LogError("{} was not opened: only http and https pages are", address);
    // Recorded before the headless check and before the attempt, so the list also holds pages that
    // the desktop failed to open.
    openedPages_.push_back(address);
    if (options_.headless) return;
    if (SDL_OpenURL(address.c_str()) != 0) LogError("Cannot open {}: {}", address, SDL_GetError());
}

CloudStore& Services::Cloud(const CloudSettings& settings) {
    if (!cloud_) cloud_ = std::make_unique<CloudStore>(settings);
    return *cloud_;
}

bool Services::IsNetworkReachable() const {
    // `offline` outranks `headless`: with both set, the network counts as not reachable.
    return !options_.offline && (options_.headless || HasNetworkLink());
}

}  // namespace sf
