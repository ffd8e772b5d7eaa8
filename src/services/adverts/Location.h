#pragma once

#include <string_view>
#include <vector>

namespace sf {

/// Where in the game an advert is asked for.
enum class Location {
    LevelComplete,
    LevelEnd,
    MainMenu,
    ShopItemCoins,
    DailyReward,
    ChallengeBegin,
    LevelsBegin,
    LevelLost,
    Gift,
    LevelWin,
    LevelRestart,
    LevelEndMainMenu,
    LevelEndNextLevel,
    LevelBeginHelp,
    LevelBeginProp,
    ShopCoin,
    OpenChallenge,
    ChallengeFinished,
    LifeWindow,
    LevelSetterBalls,
};

enum class AdType { Interstitial, RewardedInterstitial, RewardedVideo, Banner };

/// The members' names, in order.
const std::vector<std::string_view>& LocationNames();
const std::vector<std::string_view>& AdTypeNames();
std::string_view NameOf(Location location);
std::string_view NameOf(AdType adType);

}  // namespace sf
