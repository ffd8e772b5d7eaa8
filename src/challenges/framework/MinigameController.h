#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Data;

/// The challenges' tuning values, kept for the whole run. Chances are in percent, times in seconds.
class MinigameController : public Component {
public:
    static inline Handle<MinigameController> Instance;

    explicit MinigameController(const Data& tuning);

    int balls100_gridPopulation;
    int balls100_chanceForSquare;
    int balls100_brickHealthLower;
    /// Excluded.
    int balls100_brickHealthUpper;
    int balls100_rewardScoreCap;

    int hiddenBricks_noOfBricks;
    int hiddenBricks_chanceForSquare;
    float hiddenBricks_timeToShowBricks;
    int hiddenBricks_rewardScoreCap;

    float snake_Time;
    /// The head included.
    int snake_noOfSegments;
    float snake_BaseMoveTime;
    /// How much shorter, in percent, each lost segment makes a step.
    float snake_speedUpFactor;
    int snake_rewardScoreCap;

    int golf_rewardScoreCap;

    int arcanoid_rewardScoreCap;
    int arcanoid_ballSpeed;

    void OnCreate() override;
};

}  // namespace sf
