#pragma once

#include <string_view>

#include "services/adverts/Location.h"

namespace sf {

class QV_AdMob_AdPlacement;

class IAdAction {
public:
    virtual ~IAdAction() = default;
    virtual void OnTryToShowAd(Location location, const QV_AdMob_AdPlacement& placement) = 0;
    virtual void OnAdShow(Location location, const QV_AdMob_AdPlacement& placement) = 0;
    virtual void OnRewardedVideoCompleted() = 0;
    virtual void OnRewardedInterstitialCompleted() = 0;
};

/// Sends the analytics events around adverts.
class QV_AdMob_Helper : public IAdAction {
public:
    static QV_AdMob_Helper& Instance();
    /// Every advert event is a plain impression.
    static void SendEvent(std::string_view name);

    /// Where an advert was tried last.
    Location currentAd = Location::LevelComplete;

    void OnTryToShowAd(Location location, const QV_AdMob_AdPlacement& placement) override;
    /// The same event again: the reports tell a show from an attempt by the doubling.
    void OnAdShow(Location location, const QV_AdMob_AdPlacement& placement) override;
    void OnRewardedVideoCompleted() override;
    void OnRewardedInterstitialCompleted() override {}
};

}  // namespace sf
