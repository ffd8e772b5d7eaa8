#include "scenes/GameScenes.h"

#include "scenes/arcanoid/ArcanoidScene.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/menu/MainScene.h"
#include "scenes/splash/SplashScene.h"

namespace sf {

SceneList GameScenes() {
    return {
        {"Splash", BuildSplashScene},  // 0

        {"SkinChange", BuildSkinChangeScene},  // 1

        {"PlayField", nullptr},  // 2

        {"Duel", BuildDuelScene},  // 3

        {"HundredBalls", nullptr},  // 4
        {"Coins", nullptr},         // 5
        {"Golf", nullptr},          // 6
        {"HideAndSeek", nullptr},   // 7
        {"Snake", nullptr},         // 8

        {"Arcanoid", BuildArcanoidScene},  // 9

        {"MainPickup", BuildMainScene},
    };
}

}  // namespace sf
