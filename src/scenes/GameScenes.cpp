/*
 * Pairs each scene's name with the function that builds it, in build order.
 */
#include "scenes/GameScenes.h"

#include "scenes/arcanoid/ArcanoidScene.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/menu/MainScene.h"
#include "scenes/splash/SplashScene.h"

namespace sf {

// An entry's position is its number, counted from 0, so the order matters: a scene put in before
// Duel would move Duel from 3 to 4 and shift all that follow. Splash must stay first because the
// game starts there, and MainPickup ends the list at 10.
SceneList GameScenes() {
    return {
        {"Splash", BuildSplashScene},  // 0

        {"SkinChange", BuildSkinChangeScene},  // 1

        {"PlayField", BuildFieldScene},  // 2

        {"Duel", BuildDuelScene},  // 3

        {"HundredBalls", BuildHundredBallsScene},  // 4
        {"Coins", BuildCoinsScene},                // 5
        {"Golf", BuildGolfScene},                  // 6
        {"HideAndSeek", BuildHideAndSeekScene},    // 7
        {"Snake", BuildSnakeScene},                // 8

        {"Arcanoid", BuildArcanoidScene},  // 9

        {"MainPickup", BuildMainScene},
    };
}

}  // namespace sf
