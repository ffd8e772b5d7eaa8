/*
 * Decides which placement, if any, serves a request for an advert, starts it and hands out its
 * reward. ADS_ShowAd takes the first placement whose limits allow the show, reports the attempt
 * and, if it succeeds, keeps the reward until the completion report collects it. Refused buttons
 * wait in a list, which a routine polls until it is empty. OnCreate has to come after Configure,
 * since it walks the lists that Configure fills.
 */
#include "services/adverts/QV_AdMob_Manager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/adverts/AdFormats.h"
#include "services/adverts/QV_AdMob_ButtonManager.h"
#include "services/adverts/QV_AdMob_Helper.h"
#include "services/analytics/QV_Logger.h"

namespace sf {

void QV_AdMob_Manager::OnCreate() {
    instance = this;
    for (const auto& placement : adPlacements) placement->LoadTimes();
    // The background and test device settings are in place before Initialize. The units start
    // without waiting for its callback; Initialized tells others when it has come.
    network->pauseOnBackground = true;
    if (!testDeviceIds.empty()) network->requestConfiguration = {testDeviceIds};
    network->Initialize([] { Initialized = true; });
    for (const auto& unit : adUnits) {
        if (unit->isEnabled) unit->InitializeAd();
    }
}

bool QV_AdMob_Manager::IsAdOnScreen() {
    return instance && std::ranges::any_of(instance->adUnits, [](const auto& unit) {
               return unit->customAdInstance && unit->customAdInstance->CoversScreen();
           });
}

void QV_AdMob_Manager::ADS_ShowAd(Location location, AdType adType) {
    if (adType == AdType::RewardedVideo && !Services::Get().IsNetworkReachable()) {
        QV_Logger::Log("Ad cant be shown without network connection", "Network failure");
        return onNoNetworkConnection();
    }
    Log("{} {} Try to show ad", NameOf(adType), NameOf(location));
    const bool fillsScreen = adType != AdType::Banner;
    if (fillsScreen && IsAdOnScreen()) return;
    // A real request, so peek is false. If the chosen placement then fails to show, no later one
    // is tried, though the attempt event has been sent.
    const Handle placement = FirstAllowed(location, adType, false);
    if (!placement) return;

    QV_AdMob_Helper::Instance().OnTryToShowAd(location, *placement);
    if (!placement->TryAndShowAd()) return;
    // A banner that comes up behind a rewarded advert must not take its reward away.
    if (fillsScreen) rewardToCollect_ = placement->reward;
    QV_AdMob_Helper::Instance().OnAdShow(location, *placement);
}

bool QV_AdMob_Manager::ADS_IsAdReady(Location location, AdType adType) {
    return static_cast<bool>(FirstAllowed(location, adType, true));
}

void QV_AdMob_Manager::ADS_HideBannerAd(Location location) {
    const auto placements = PlacementsAt(location, AdType::Banner);
    if (!placements.empty()) placements.front()->HideBanner();
}

DateTime QV_AdMob_Manager::ADS_GetNextAvailableTime(Location location, AdType adType) const {
    // Just the first match is asked; with no placement the answer is the present time.
    const auto placements = PlacementsAt(location, adType);
    return placements.empty() ? DateTime::Now() : placements.front()->GetNextAvailableTime();
}

void QV_AdMob_Manager::ActivateManualLimit(Location location, AdType adType) {
    for (const auto placement : PlacementsAt(location, adType)) placement->ManualLimitReset();
}

std::vector<Handle<QV_AdMob_AdPlacement>> QV_AdMob_Manager::PlacementsAt(Location location, AdType adType) const {
    std::vector<Handle<QV_AdMob_AdPlacement>> found;
    for (const auto& placement : adPlacements) {
        if (placement->location == location && placement->IsAdTypeMatching(adType)) found.emplace_back(*placement);
    }
    return found;
}

Handle<QV_AdMob_AdPlacement> QV_AdMob_Manager::FirstAllowed(Location location, AdType adType, bool peek) {
    for (const auto placement : PlacementsAt(location, adType)) {
        if (placement->ShowAdConditionOk(peek)) return placement;
    }
    return {};
}

void QV_AdMob_Manager::ADS_Subscribe(QV_AdMob_ButtonManager& button) {
    // A button that checks again while it waits must not be listed twice, or one pass of the poll
    // could wake it twice.
    if (std::ranges::count(adButtons_, Handle(button)) == 0) adButtons_.emplace_back(button);
    if (!buttonsUpdate_) buttonsUpdate_ = StartRoutine(PollButtons());
}

void QV_AdMob_Manager::ADS_Unsubscribe(QV_AdMob_ButtonManager& button) {
    std::erase(adButtons_, Handle(button));
}

Routine QV_AdMob_Manager::PollButtons() {
    while (!adButtons_.empty()) {
        // Waits first, and in real time, so the poll goes on while game time is frozen. With 0.5
        // the buttons are looked at about twice a second.
        co_await RealSeconds(checkAdBtnAvailability);
        co_await EndOfFrame();
        std::erase(adButtons_, Handle<QV_AdMob_ButtonManager>());
        // A copy, since a button that comes back may change the list.
        for (const auto button : std::vector(adButtons_.rbegin(), adButtons_.rend())) {
            // Tested again here, since an earlier button's OnAdReady in the same pass may have
            // destroyed this one.
            if (!button || !ADS_IsAdReady(button->location, button->adType)) continue;
            // Taken off before the call: OnAdReady may lead to a new subscription, which a later
            // removal would wipe out.
            ADS_Unsubscribe(*button);
            button->OnAdReady();
        }
    }
}

void QV_AdMob_Manager::RewardVideoCompleted() {
    if (GrantReward()) QV_AdMob_Helper::Instance().OnRewardedVideoCompleted();
}

void QV_AdMob_Manager::RewardedInterstitialCompleted() {
    if (GrantReward()) QV_AdMob_Helper::Instance().OnRewardedInterstitialCompleted();
}

// Once for each advert, however often the network reports it.
bool QV_AdMob_Manager::GrantReward() {
    // Emptied before the reward is collected, so a report that comes in during CollectReward finds
    // nothing to grant.
    std::optional<QV_AdMob_AdReward> reward = std::exchange(rewardToCollect_, std::nullopt);
    if (reward) reward->CollectReward();
    return reward.has_value();
}

}  // namespace sf
