/*
 * Builds event names from a location and sends them for the manager's advert reports. An attempt
 * stores the requested location in currentAd, and the completion event, which is given no
 * location, takes it from there.
 */
#include "services/adverts/QV_AdMob_Helper.h"

#include <cctype>

#include "services/adverts/QV_AdMob_AdPlacement.h"
#include "services/analytics/FirebaseAnalyticsEvents.h"

namespace sf {
namespace {

RunStatic<QV_AdMob_Helper> helper;

std::string EventName(std::string start, Location location) {
    for (const char letter : NameOf(location)) start += static_cast<char>(std::tolower(letter));
    return start;
}

}  // namespace

QV_AdMob_Helper& QV_AdMob_Helper::Instance() {
    return *helper;
}

void QV_AdMob_Helper::SendEvent(std::string_view name) {
    using Events = FirebaseAnalyticsEvents;
    // RegularOnly keeps advert events out of the numbered first-run steps.
    Events::LogEvent(name, Events::LogType::RegularOnly, Events::Suffix::_imp);
}

void QV_AdMob_Helper::OnTryToShowAd(Location location, const QV_AdMob_AdPlacement& placement) {
    SendEvent(EventName("ad_shown_", placement.location));
    currentAd = location;
}

void QV_AdMob_Helper::OnAdShow(Location location, const QV_AdMob_AdPlacement& placement) {
    OnTryToShowAd(location, placement);
}

void QV_AdMob_Helper::OnRewardedVideoCompleted() {
    SendEvent(EventName("ad_compl_", currentAd));
}

}  // namespace sf
