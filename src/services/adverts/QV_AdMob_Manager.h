#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RunStatic.h"
#include "services/adverts/QV_AdMob_AdPlacement.h"

namespace sf {

class Data;
class QV_AdMob_ButtonManager;

/// The one door through which the game asks for adverts.
class QV_AdMob_Manager : public Component {
public:
    static inline Handle<QV_AdMob_Manager> instance;
    /// The network has finished starting.
    static inline RunStatic<bool> Initialized;
    /// A rewarded video was asked for without a connection.
    static inline Event<> onNoNetworkConnection;

    Handle<AdNetwork> network;
    /// Real seconds between two looks at the waiting reward buttons.
    float checkAdBtnAvailability = 0.5f;
    std::vector<std::unique_ptr<QV_AdMob_AdUnitId>> adUnits;
    /// Always searched in order.
    std::vector<std::unique_ptr<QV_AdMob_AdPlacement>> adPlacements;
    std::vector<std::string> testDeviceIds;

    /// Takes the units and placements from their data file.
    void Configure(const Data& data);
    void OnCreate() override;

    /// An advert covers the screen: game time stands still, and whatever counts real time should hold too.
    static bool IsAdOnScreen();

    /// Shows an advert if a placement allows it; the caller is not told.
    void ADS_ShowAd(Location location, AdType adType);
    /// Whether the limits allow a show now. Counts no request, and does not ask whether an advert is loaded.
    bool ADS_IsAdReady(Location location, AdType adType);
    void ADS_HideBannerAd(Location location);
    DateTime ADS_GetNextAvailableTime(Location location, AdType adType) const;
    void ActivateManualLimit(Location location, AdType adType);
    std::vector<Handle<QV_AdMob_AdPlacement>> PlacementsAt(Location location, AdType adType) const;

    /// The reward buttons that wait for an advert.
    void ADS_Subscribe(QV_AdMob_ButtonManager& button);
    void ADS_Unsubscribe(QV_AdMob_ButtonManager& button);

    /// What the ad units report.
    void RewardVideoCompleted();
    void RewardedInterstitialCompleted();
    void InterstitialClicked() {}

private:
    Handle<QV_AdMob_AdPlacement> FirstAllowed(Location location, AdType adType, bool peek);
    bool GrantReward();
    Routine PollButtons();

    std::vector<Handle<QV_AdMob_ButtonManager>> adButtons_;
    RoutineHandle buttonsUpdate_;
    /// The reward of the advert shown last, until it is granted.
    std::optional<QV_AdMob_AdReward> rewardToCollect_;
};

}  // namespace sf
