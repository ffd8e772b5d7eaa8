#include "scenes/GameScenes.h"

#include "scenes/menu/MainScene.h"
#include "scenes/splash/SplashScene.h"

namespace sf {

SceneList GameScenes() {
    return {
        {"Splash", BuildSplashScene},  // 0

        {"SkinChange", BuildSkinChangeScene},  // 1

        {"PlayField", nullptr},  // 2

        {"Duel", nullptr},  // 3

        {"HundredBalls", nullptr},  // 4
        {"Coins", nullptr},         // 5
        {"Golf", nullptr},          // 6
        {"HideAndSeek", nullptr},   // 7
        {"Snake", nullptr},         // 8

        {"Arcanoid", nullptr},  // 9

        {"MainPickup", BuildMainScene},
    };
}

}  // namespace sf
