/*
 * Limits how often an interstitial may appear at a location, by the real seconds since the last
 * one there. Callers ask IsInterstitialAvailable before a show and report it through
 * InterstitialShown. Both find their record through RecordFor, so isLimitForAllActive makes all
 * locations share one.
 */
#include "services/adverts/QV_AdMob_InterstitialSettings.h"

#include <algorithm>

#include "platform/core/Data.h"
#include "platform/core/Time.h"

namespace sf {

QV_AdMob_InterstitialSettings::LocationLimit* QV_AdMob_InterstitialSettings::RecordFor(Location loc) {
    // The first match wins if a location is listed twice. With the shared limit on but no record
    // for All, the result is null and nothing is limited.
    const auto record =
        std::ranges::find(locations, isLimitForAllActive ? Location::All : loc, &LocationLimit::location);
    return record == locations.end() ? nullptr : &*record;
}

bool QV_AdMob_InterstitialSettings::IsInterstitialAvailable(Location loc) {
    const LocationLimit* record = RecordFor(loc);
    // Strictly more than the limit: with 60 seconds and a show at 100, 160 is still refused and
    // 160.5 passes. The initial -1000 allows a show at time 0, as 1000 > 60.
    return !record || Time::Elapsed(Clock::Real) - record->realTimeOfShown > record->secondsLimit;
}

void QV_AdMob_InterstitialSettings::InterstitialShown(Location loc) {
    if (LocationLimit* record = RecordFor(loc))
        record->realTimeOfShown = static_cast<float>(Time::Elapsed(Clock::Real));
}

std::string_view QV_AdMob_InterstitialSettings::GetEventNameForLocation(Location loc) {
    switch (loc) {
        case Location::All:
            return "all";
        case Location::SessionStart:
            return "game_open";
        case Location::GameOver:
            return "game_over";
    }
    return "unknown";
}

void QV_AdMob_InterstitialSettings::LoadFromJson(std::string_view json) {
    const Data data = Data::Parse(json, "the interstitial settings");
    isLimitForAllActive = data.Bool("isLimitForAllActive", isLimitForAllActive);
    // Without a list the current records stay; a list, even an empty one, replaces them all.
    if (!data.Has("locations")) return;
    locations.clear();
    for (const Data& entry : data["locations"].Items()) {
        LocationLimit& record = locations.emplace_back();
        record.location = Location{entry.Int("location", 0)};
        record.secondsLimit = entry.Float("secondsLimit", record.secondsLimit);
        record.realTimeOfShown = entry.Float("realTimeOfShown", record.realTimeOfShown);
    }
}

}  // namespace sf
