#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "services/adverts/QV_AdMob_AdReward.h"
#include "services/adverts/QV_AdMob_AdUnitId.h"

namespace sf {

/// An ad unit at a location, with the rules that limit its shows and the reward that it grants. A show counts when its
/// advert closes, and is kept in the stored settings so that the limits hold across runs.
class QV_AdMob_AdPlacement : public Object {
public:
    struct AdLimit {
        enum class LimitType {
            /// At most N shows within any T seconds.
            MaxNumberInTimeFrame,
            /// Every L-th request.
            MaxNumberInLevelFrame,
            /// At most N shows in a window of T seconds that begins with its first show.
            MaxNumberInTimeFrameSequence,
            /// N shows after each manual activation.
            MaxNumberManualActivation,
        };

        LimitType limitType{};
        /// N, T and L.
        int numOfImpressions = 0;
        int timeLimit = 0;
        int levelNumberLimit = 0;
    };

    /// Raised after any placement has recorded a show.
    static inline Event<> onAdClosed;

    /// The start of the keys of its stored settings.
    std::string uniqueId;
    bool isEnabled = true;
    Handle<QV_AdMob_AdUnitId> adUnitId;
    Location location{};
    std::vector<AdLimit> limitConditions;
    /// Otherwise one passing rule is enough.
    bool allLimitsMustBeOk = true;
    QV_AdMob_AdReward reward;

    /// Oldest first.
    std::vector<DateTime> timesWhenShown;
    /// The next show starts a new window.
    bool canSaveFirstTimeShown = false;
    /// The start of the window; the zero date before the first.
    DateTime firstTimeShown;
    bool manuallyActivated = false;
    /// Shows since the manual activation, shows in the window, and requests since the last show.
    int numOfAdImpressions = 0;
    int timeLimitShownInSequence = 0;
    int numOfLevelsShown = 0;

    bool IsAdTypeMatching(AdType adType) const { return adUnitId && adUnitId->adType == adType; }
    /// A peek is not counted as a request.
    bool ShowAdConditionOk(bool peek);
    bool CheckLimit(const AdLimit& limitCondition, bool peek);
    DateTime GetNextAvailableTime() const;
    void ManualLimitReset();

    /// True when the unit had an advert and was asked to show it.
    bool TryAndShowAd();
    void HideBanner();
    void DidShowAd();

    void LoadTimes();
    void SaveTimes() const;

private:
    std::optional<DateTime> BlockedUntil(const AdLimit& limit) const;
    bool CheckSequence(const AdLimit& limit);
};

}  // namespace sf
