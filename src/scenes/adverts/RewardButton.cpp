#include "scenes/adverts/RewardButton.h"

namespace sf {

QV_AdMob_ButtonManager& MakeRewardButton(Node& button, Location location) {
    // Doubled challenges are offered at most once a day, in the format that the opened offer allows once.
    const AdType adType = location == Location::OpenChallenge ? AdType::RewardedInterstitial : AdType::RewardedVideo;
    return button.Add<QV_AdMob_ButtonManager>(location, adType);
}

}  // namespace sf
