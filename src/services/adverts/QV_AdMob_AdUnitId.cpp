/*
 * Links placements to the format component that talks to the network. InitializeAd creates that
 * component on a run-long node and must come before any load or show. ShowAd remembers the
 * placement, so that the later closing report can be credited to it. Earned rewards go to the
 * manager instead.
 */
#include "services/adverts/QV_AdMob_AdUnitId.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "services/adverts/AdFormats.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "services/analytics/QV_Logger.h"

namespace sf {
namespace {

QV_AdMob_DefaultFormat& AddFormat(Node& holder, AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return holder.Add<QV_AdMob_Interstitial>();
        case AdType::RewardedInterstitial:
            return holder.Add<QV_AdMob_RewardedInterstitial>();
        case AdType::RewardedVideo:
            return holder.Add<QV_AdMob_RewardedVideo>();
        case AdType::Banner:
            return holder.Add<QV_AdMob_Banner>();
    }
    // Reached by a value outside the enum, such as a bad number cast to it. Fail must not return,
    // as there is no format to hand back.
    Fail("There is no advert kind {}", static_cast<int>(adType));
}

}  // namespace

void QV_AdMob_AdUnitId::InitializeAd() {
    // A disabled unit gets no format, which is why the methods that use customAdInstance test
    // isEnabled first. A unit enabled later needs this call before it can load or show.
    if (!isEnabled) return QV_Logger::LogWarning("ad unit is inactive", "Ad Unit id", this);
    adInstanceObject = Scenes::RunLongRoot().AddChild(fmt::format("adInstanceObject{}", NameOf(adType)));
    customAdInstance = AddFormat(*adInstanceObject, adType);
    LoadAd();
}

void QV_AdMob_AdUnitId::LoadAd() {
    if (isEnabled) customAdInstance->Load(*this);
}

void QV_AdMob_AdUnitId::ShowAd(QV_AdMob_AdPlacement& placement) {
    if (!isEnabled) return;
    // Stored before Show, because the closing report carries no placement of its own.
    currentPlacementSettings = placement;
    customAdInstance->Show();
}

void QV_AdMob_AdUnitId::HideAd() {
    if (isEnabled && adType == AdType::Banner) customAdInstance->Hide();
}

void QV_AdMob_AdUnitId::AdClosed() {
    // With no placement set, the closing is not counted towards any limit.
    if (currentPlacementSettings) currentPlacementSettings->DidShowAd();
}

void QV_AdMob_AdUnitId::AdRewardedCompleted() {
    QV_AdMob_Manager::instance->RewardVideoCompleted();
}

void QV_AdMob_AdUnitId::AdRewardedInterstitialCompleted() {
    QV_AdMob_Manager::instance->RewardedInterstitialCompleted();
}

}  // namespace sf
