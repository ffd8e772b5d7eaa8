#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/services/AdNetwork.h"
#include "services/adverts/Location.h"

namespace sf {

class QV_AdMob_AdPlacement;
class QV_AdMob_DefaultFormat;

/// One advert slot of the network: a kind of advert and the network's name for it.
class QV_AdMob_AdUnitId : public Object {
public:
    using AdType = sf::AdType;

    bool isEnabled = true;
    /// An advert is ready to show.
    bool isLoaded = false;
    AdType adType = AdType::Interstitial;
    /// The network's identifier, which every request names.
    std::string adUnitIdAndroid;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    Handle<QV_AdMob_DefaultFormat> customAdInstance;
    Handle<Node> adInstanceObject;
    /// The placement whose advert this unit was last asked to show.
    Handle<QV_AdMob_AdPlacement> currentPlacementSettings;

    /// Makes the run-long holder with the format of this kind, and requests the first advert.
    void InitializeAd();
    void LoadAd();
    void ShowAd(QV_AdMob_AdPlacement& placement);
    void HideAd();
    bool IsAdReady() const { return isEnabled && isLoaded; }

    /// What the format reports.
    void AdShown() { isLoaded = false; }
    void AdClosed();
    void AdRewardedCompleted();
    void AdRewardedInterstitialCompleted();
    void AdInterstitialClicked() {}
};

}  // namespace sf
