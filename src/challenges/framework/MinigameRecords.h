#pragma once

#include "challenges/framework/MinigameType.h"

// What the scored challenges keep from game to game. The coin challenge keeps none of it.
namespace sf {

/// The points on a challenge's reward bar, and how many fill it.
int RewardPoints(MinigameType type);
void SetRewardPoints(MinigameType type, int points);
int RewardCap(MinigameType type);

/// 0 before the first game.
float BestScore(MinigameType type);
/// Stores a result that beats the best so far, and gives the best now held. For the snake, lower is better.
float KeepBestScore(MinigameType type, float result);

}  // namespace sf
