/*
 * Reads the challenges' tuning values from data through range checks, and keeps the first instance
 * alive across scenes so that later ones find the values through Instance.
 */
#include "challenges/framework/MinigameController.h"

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr int kLargestCount = 10000;

int Percent(const Data& value) {
    return value.IntIn(0, 100);
}

int Count(const Data& value) {
    return value.IntIn(1, kLargestCount);
}

float Duration(const Data& value) {
    if (value.Float() <= 0) value.Reject("must be above 0");
    return value.Float();
}

}  // namespace

// Each value passes through Percent, Count or Duration, and a new one should too; a percentage may
// be 0, while counts start at 1.
MinigameController::MinigameController(const Data& tuning) {
    const Data balls = tuning["hundredBalls"];
    balls100_gridPopulation = Percent(balls["population"]);
    balls100_chanceForSquare = Percent(balls["chanceForSquare"]);
    balls100_brickHealthLower = Count(balls["healthLower"]);
    balls100_brickHealthUpper = Count(balls["healthUpper"]);
    balls100_rewardScoreCap = Count(balls["rewardCap"]);

    const Data hidden = tuning["hideAndSeek"];
    hiddenBricks_noOfBricks = Count(hidden["bricks"]);
    hiddenBricks_chanceForSquare = Percent(hidden["chanceForSquare"]);
    hiddenBricks_timeToShowBricks = Duration(hidden["secondsShown"]);
    hiddenBricks_rewardScoreCap = Count(hidden["rewardCap"]);

    const Data snake = tuning["snake"];
    snake_Time = Duration(snake["seconds"]);
    snake_noOfSegments = Count(snake["segments"]);
    snake_BaseMoveTime = Duration(snake["secondsPerStep"]);
    // A whole percentage kept as a float: 15 stays 15 and is not turned into 0.15.
    snake_speedUpFactor = static_cast<float>(Percent(snake["speedUpPercent"]));
    snake_rewardScoreCap = Count(snake["rewardCap"]);

    golf_rewardScoreCap = Count(tuning["golf"]["rewardCap"]);

    arcanoid_rewardScoreCap = Count(tuning["arcanoid"]["rewardCap"]);
    arcanoid_ballSpeed = Count(tuning["arcanoid"]["ballSpeed"]);
}

void MinigameController::OnCreate() {
    // A second copy removes its whole node and returns before it can replace Instance, so the
    // values read first stay in use.
    if (Instance) return Destroy(node());
    Instance = this;
    Scenes::KeepAcrossScenes(node());
}

}  // namespace sf
