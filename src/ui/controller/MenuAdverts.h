#pragma once

#include "profile/QvGameResources.h"
#include "services/adverts/QV_AdMob_Manager.h"

/// When the menu asks for adverts.
namespace sf::MenuAdverts {

/// A player sees none until this level index has been passed.
constexpr int kLastFreeLevel = 5;

inline void Show(Location location, AdType type) {
    QV_AdMob_Manager::instance->ADS_ShowAd(location, type);
}

inline void ShowInterstitial(Location location, int lastFreeLevel = kLastFreeLevel) {
    if (QvGameResources::Instance->LevelReached() > lastFreeLevel) Show(location, AdType::Interstitial);
}

inline void ShowBanner() {
    if (QvGameResources::Instance->LevelReached() > kLastFreeLevel) Show(Location::LevelsBegin, AdType::Banner);
}

inline void HideBanner() {
    QV_AdMob_Manager::instance->ADS_HideBannerAd(Location::LevelsBegin);
}

}  // namespace sf::MenuAdverts
