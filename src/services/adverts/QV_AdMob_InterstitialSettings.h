#pragma once

#include <string_view>
#include <vector>

namespace sf {

/// A simpler limiter for interstitials, which counts real seconds within one run. The placements do not use it.
class QV_AdMob_InterstitialSettings {
public:
    enum class Location { All, SessionStart, GameOver };

    struct LocationLimit {
        Location location = Location::All;
        float secondsLimit = 60;
        float realTimeOfShown = -1000;
    };

    /// Every location is governed by the record for `All`.
    bool isLimitForAllActive = false;
    std::vector<LocationLimit> locations;

    /// A location without a record is always available.
    bool IsInterstitialAvailable(Location loc);
    void InterstitialShown(Location loc);
    static std::string_view GetEventNameForLocation(Location loc);
    /// A field that the text leaves out keeps its value.
    void LoadFromJson(std::string_view json);

private:
    LocationLimit* RecordFor(Location loc);
};

}  // namespace sf
