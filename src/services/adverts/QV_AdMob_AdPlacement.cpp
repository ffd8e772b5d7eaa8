/*
 * Decides whether a placement may show its advert, passes the request to its ad unit, and records
 * the show when the advert has closed. ShowAdConditionOk walks the rules in order, and some of
 * them change counters as they are asked. TryAndShowAd does not ask the rules itself, so the
 * caller has to. DidShowAd later updates the counts and times that the rules read, and SaveTimes
 * and LoadTimes carry most of them from run to run.
 */
#include "services/adverts/QV_AdMob_AdPlacement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/storage/Prefs.h"
#include "services/adverts/StoredTimes.h"
#include "services/analytics/QV_Logger.h"

namespace sf {
namespace {

using enum QV_AdMob_AdPlacement::AdLimit::LimitType;

// A sliding rule looks back numOfImpressions shows, so this must be no smaller than the largest
// such number in use for the rule to hold after a restart.
constexpr std::ptrdiff_t kMostTimesReadBack = 12;
constexpr char kLimitPrefix[] = "Ad placement Limit";

// A time rule that allows no show is a mistake in the data, and blocks nothing.
bool IsMisconfigured(const QV_AdMob_AdPlacement::AdLimit& limit, std::string_view logPrefix) {
    if (limit.numOfImpressions > 0) return false;
    QV_Logger::LogError("nije dobro podesen", logPrefix);
    return true;
}

// A count is stored as two halves of a 64-bit number, of which only the low one is read back.
void StoreCount(const std::string& key, int count) {
    Prefs::SetInt(key + "_lowBits", count);
    Prefs::SetInt(key + "_highBits", count < 0 ? -1 : 0);
}

int StoredCount(const std::string& key) {
    return Prefs::GetInt(key + "_lowBits");
}

void CountUp(int& count) {
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

bool QV_AdMob_AdPlacement::ShowAdConditionOk(bool peek) {
    if (!isEnabled) {
        QV_Logger::Log("ad location disabled", "Ad placement", this);
        return false;
    }
    // The rules after the deciding one are not asked, and so count nothing.
    for (const AdLimit& limit : limitConditions) {
        // When all rules must pass, the first failure returns false; when one is enough, the first
        // pass returns true.
        if (CheckLimit(limit, peek) != allLimitsMustBeOk) return !allLimitsMustBeOk;
    }
    // No rule decided. An empty list therefore allows the show when all must pass, and refuses it
    // when one is enough.
    return allLimitsMustBeOk;
}

bool QV_AdMob_AdPlacement::CheckLimit(const AdLimit& limitCondition, bool peek) {
    switch (limitCondition.limitType) {
        case MaxNumberInTimeFrame:
            return IsMisconfigured(limitCondition, kLimitPrefix) || !BlockedUntil(limitCondition);
        case MaxNumberInLevelFrame:
            // With a levelNumberLimit of 3, the first two requests raise the count to 1 and 2 and
            // are refused, and the third passes. Later requests go on passing until DidShowAd sets
            // the count back to zero.
            if (!peek) ++numOfLevelsShown;
            return numOfLevelsShown == 0 || numOfLevelsShown >= limitCondition.levelNumberLimit;
        case MaxNumberInTimeFrameSequence:
            return CheckSequence(limitCondition);
        case MaxNumberManualActivation:
            // With numOfImpressions at 2, this passes at counts 0 and 1 and refuses from 2 on,
            // until ManualLimitReset.
            return manuallyActivated && numOfAdImpressions < limitCondition.numOfImpressions;
    }
    return false;
}

// Even a peek changes state here: once the window is over, the count restarts and the flag is
// raised. The window itself begins later, when DidShowAd uses the flag to store the time of the
// show.
bool QV_AdMob_AdPlacement::CheckSequence(const AdLimit& limit) {
    canSaveFirstTimeShown = false;
    if (IsMisconfigured(limit, kLimitPrefix)) return true;
    if (DateTime::Now() <= firstTimeShown.AddSeconds(limit.timeLimit)) return !BlockedUntil(limit);
    timeLimitShownInSequence = 0;
    canSaveFirstTimeShown = true;
    return true;
}

// The last moment at which a time rule still says no; nothing when it says yes now.
std::optional<DateTime> QV_AdMob_AdPlacement::BlockedUntil(const AdLimit& limit) const {
    const bool sliding = limit.limitType == MaxNumberInTimeFrame;
    const auto shows = sliding ? std::ssize(timesWhenShown) : timeLimitShownInSequence;
    if (shows < limit.numOfImpressions) return std::nullopt;
    // With 5 recorded shows and a limit of 2, this takes index 3, the second newest; when that
    // show is timeLimit seconds old, fewer than 2 remain in the frame.
    const DateTime start = sliding ? timesWhenShown[shows - limit.numOfImpressions] : firstTimeShown;
    const DateTime end = start.AddSeconds(limit.timeLimit);
    return DateTime::Now() <= end ? std::optional(end) : std::nullopt;
}

// The first time rule in the list settles the answer, and later ones are not consulted. A
// placement without one is available now.
DateTime QV_AdMob_AdPlacement::GetNextAvailableTime() const {
    for (const AdLimit& limit : limitConditions) {
        if (limit.limitType != MaxNumberInTimeFrame && limit.limitType != MaxNumberInTimeFrameSequence) continue;
        if (IsMisconfigured(limit, "Ad placement Limit 2")) break;
        return BlockedUntil(limit).value_or(DateTime::Now());
    }
    return DateTime::Now();
}

void QV_AdMob_AdPlacement::ManualLimitReset() {
    // SaveTimes does not store this flag, whereas it does store the count.
    manuallyActivated = true;
    numOfAdImpressions = 0;
}

bool QV_AdMob_AdPlacement::TryAndShowAd() {
    if (!adUnitId) QV_Logger::LogError("No Ad Units", kLimitPrefix, this);
    if (!adUnitId || !adUnitId->IsAdReady()) return false;
    adUnitId->ShowAd(*this);
    return true;
}

void QV_AdMob_AdPlacement::HideBanner() {
    if (!adUnitId) return QV_Logger::LogError("No Ad Units", kLimitPrefix, this);
    adUnitId->HideAd();
}

void QV_AdMob_AdPlacement::DidShowAd() {
    CountUp(numOfAdImpressions);
    CountUp(timeLimitShownInSequence);
    // The exchange uses up the flag, so further shows in the same window leave its start alone.
    if (std::exchange(canSaveFirstTimeShown, false)) firstTimeShown = DateTime::Now();
    timesWhenShown.push_back(DateTime::Now());
    SaveTimes();
    numOfLevelsShown = 0;
    // Raised last, so listeners see the new counts and times already saved.
    onAdClosed();
}

void QV_AdMob_AdPlacement::SaveTimes() const {
    std::vector<DateTime> times = timesWhenShown;
    // The window's start travels as the last entry of the list, and LoadTimes must take it off
    // again.
    times.push_back(firstTimeShown);
    Prefs::SetString(uniqueId + "_times", EncodeTimes(times));
    StoreCount(uniqueId + "_shownAmount", timeLimitShownInSequence);
    StoreCount(uniqueId + "_impressions", numOfAdImpressions);
}

void QV_AdMob_AdPlacement::LoadTimes() {
    timeLimitShownInSequence = StoredCount(uniqueId + "_shownAmount");
    numOfAdImpressions = StoredCount(uniqueId + "_impressions");
    timesWhenShown = DecodeTimes(Prefs::GetString(uniqueId + "_times"));
    if (timesWhenShown.empty()) return;
    firstTimeShown = timesWhenShown.back();
    timesWhenShown.pop_back();
    // The newest shows are at the end, so the surplus goes from the front: 14 shows lose their
    // first 2.
    const std::ptrdiff_t kept = std::min(std::ssize(timesWhenShown), kMostTimesReadBack);
    timesWhenShown.erase(timesWhenShown.begin(), timesWhenShown.end() - kept);
}

}  // namespace sf
