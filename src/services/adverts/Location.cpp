/*
 * Gives the text name of a location or advert kind by using the enum value as an index into a
 * fixed list.
 */
#include "services/adverts/Location.h"

namespace sf {

const std::vector<std::string_view>& LocationNames() {
    // The order must match the enum: LevelEnd has the value 1 and so takes the second name. The
    // list is built at the first call, and the returned reference stays valid afterwards.
    static const std::vector<std::string_view> kNames = {
        "LevelComplete",  "LevelEnd",         "MainMenu",          "ShopItemCoins",  "DailyReward",
        "ChallengeBegin", "LevelsBegin",      "LevelLost",         "Gift",           "LevelWin",
        "LevelRestart",   "LevelEndMainMenu", "LevelEndNextLevel", "LevelBeginHelp", "LevelBeginProp",
        "ShopCoin",       "OpenChallenge",    "ChallengeFinished", "LifeWindow",     "LevelSetterBalls"};
    return kNames;
}

const std::vector<std::string_view>& AdTypeNames() {
    static const std::vector<std::string_view> kNames = {"Interstitial", "RewardedInterstitial", "RewardedVideo",
                                                         "Banner"};
    return kNames;
}

std::string_view NameOf(Location location) {
    // A value outside the list throws std::out_of_range.
    return LocationNames().at(static_cast<std::size_t>(location));
}

std::string_view NameOf(AdType adType) {
    return AdTypeNames().at(static_cast<std::size_t>(adType));
}

}  // namespace sf
