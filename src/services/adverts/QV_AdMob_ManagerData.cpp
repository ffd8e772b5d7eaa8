/*
 * Builds the manager's ad units and placements from their data. Configure reads the units first,
 * because a placement names its unit by id and is linked to it at once. The Read helpers each turn
 * one data entry into one object, with fallbacks for the fields that may be left out. Configure
 * has to run once, before OnCreate works on the lists.
 */
#include <algorithm>
#include <limits>

#include "platform/core/Data.h"
#include "services/adverts/QV_AdMob_Manager.h"

namespace sf {
namespace {

using AdLimit = QV_AdMob_AdPlacement::AdLimit;

constexpr int kLargest = std::numeric_limits<int>::max();

std::unique_ptr<QV_AdMob_AdUnitId> ReadUnit(const Data& data) {
    auto unit = std::make_unique<QV_AdMob_AdUnitId>();
    unit->isEnabled = data.Bool("enabled", true);
    unit->adUnitIdAndroid = data["id"].Text();
    // OneOf gives the index of the text in the list and the cast makes that the enum value, so
    // AdTypeNames has to follow the order of AdType. The lists of banner positions and limit types
    // depend on order in the same way.
    unit->adType = AdType{data["type"].OneOf(AdTypeNames())};
    if (data.Has("position")) {
        unit->bannerPosition = BannerPosition{
            data["position"].OneOf({"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"})};
    }
    return unit;
}

AdLimit ReadLimit(const Data& data) {
    using enum AdLimit::LimitType;
    AdLimit limit{
        AdLimit::LimitType{data["type"].OneOf({"MaxNumberInTimeFrame", "MaxNumberInLevelFrame",
                                               "MaxNumberInTimeFrameSequence", "MaxNumberManualActivation"})}};
    // A level limit reads `every` alone: 5 gives levelNumberLimit 5. In the time-frame kinds,
    // `shows` 3 and `seconds` 3600 give numOfImpressions 3 and timeLimit 3600. A manual limit
    // reads no seconds.
    if (limit.limitType == MaxNumberInLevelFrame) {
        limit.levelNumberLimit = data["every"].IntIn(1, kLargest);
        return limit;
    }
    limit.numOfImpressions = data["shows"].IntIn(0, kLargest);
    if (limit.limitType != MaxNumberManualActivation) limit.timeLimit = data["seconds"].IntIn(0, kLargest);
    return limit;
}

QV_AdMob_AdReward ReadReward(const Data& data) {
    QV_AdMob_AdReward reward;
    reward.Coins = data.Int("Coins", 0);
    reward.newLives = data.Int("newLives", 0);
    reward.doubleLevelWinCoins = data.Bool("doubleLevelWinCoins", false);
    reward.doubleChallenge = data.Bool("doubleChallenge", false);
    reward.putProps = data.Bool("putProps", false);
    reward.helpWithBalls = data.Bool("helpWithBalls", false);
    reward.add10BallsSetter = data.Bool("add10BallsSetter", false);
    reward.collectLevelGift = data.Bool("collectLevelGift", false);
    reward.dailyRewardMultiplyer = data.Int("dailyRewardMultiplyer", 0);
    reward.reviveOneRow = data.Bool("reviveOneRow", false);
    return reward;
}

std::unique_ptr<QV_AdMob_AdPlacement> ReadPlacement(const Data& data) {
    auto placement = std::make_unique<QV_AdMob_AdPlacement>();
    placement->uniqueId = data["id"].Text();
    placement->isEnabled = data.Bool("enabled", true);
    placement->location = Location{data["location"].OneOf(LocationNames())};
    placement->allLimitsMustBeOk = data.Bool("allLimitsMustBeOk", true);
    if (data.Has("limits")) {
        for (const Data& limit : data["limits"].Items()) placement->limitConditions.push_back(ReadLimit(limit));
    }
    if (data.Has("reward")) placement->reward = ReadReward(data["reward"]);
    return placement;
}

}  // namespace

void QV_AdMob_Manager::Configure(const Data& data) {
    checkAdBtnAvailability = data.Float("buttonPollSeconds", checkAdBtnAvailability);
    if (data.Has("testDeviceIds")) testDeviceIds = data["testDeviceIds"].Texts();

    std::vector<std::string_view> unitIds;
    for (const Data& unit : data["units"].Items()) {
        // The views point into the units' own strings. They stay valid while adUnits grows,
        // because the units live behind unique_ptr and do not move.
        unitIds.push_back(adUnits.emplace_back(ReadUnit(unit))->adUnitIdAndroid);
    }
    for (const Data& entry : data["placements"].Items()) {
        auto placement = ReadPlacement(entry);
        // An index into unitIds serves as an index into adUnits. That fits because both are filled
        // together from empty; units added earlier would shift it.
        placement->adUnitId = *adUnits[entry["unit"].OneOf(unitIds)];
        const auto sameId = [&](const auto& other) { return other->uniqueId == placement->uniqueId; };
        if (std::ranges::any_of(adPlacements, sameId)) entry["id"].Reject("is the id of an earlier placement");
        adPlacements.push_back(std::move(placement));
    }
}

}  // namespace sf
