/*
 * Finds what belongs to a scored challenge through one table row per type: the settings key of its
 * best score, the getter and setter of its reward points, and the field with their cap. Best
 * scores go straight to the stored settings, while points and caps go through the QvGameResources
 * and MinigameController instances, which must exist by then.
 */
#include "challenges/framework/MinigameRecords.h"

#include <algorithm>
#include <array>

#include "challenges/framework/MinigameController.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

using Store = QvGameResources;
using Tuning = MinigameController;

struct Record {
    MinigameType type;
    const char* bestScoreKey;
    int (Store::*points)() const;
    void (Store::*setPoints)(int);
    // Pointers to members let the table stay constant, as the instance is looked up at each call.
    int Tuning::*cap;
};

constexpr std::array<Record, 5> kRecords{{
    {MinigameType::Balls100, "ballsScore", &Store::Points100Bricks, &Store::SetPoints100Bricks,
     &Tuning::balls100_rewardScoreCap},
    {MinigameType::HideNSeek, "hideScore", &Store::PointsHideNSeek, &Store::SetPointsHideNSeek,
     &Tuning::hiddenBricks_rewardScoreCap},
    {MinigameType::Snake, "snakeScore", &Store::PointsSnake, &Store::SetPointsSnake, &Tuning::snake_rewardScoreCap},
    {MinigameType::Golf, "golfScore", &Store::PointsGolf, &Store::SetPointsGolf, &Tuning::golf_rewardScoreCap},
    {MinigameType::Arcanoid, "arcanoidScore", &Store::PointsArcanoid, &Store::SetPointsArcanoid,
     &Tuning::arcanoid_rewardScoreCap},
}};

const Record& RecordOf(MinigameType type) {
    for (const Record& record : kRecords) {
        if (record.type == type) return record;
    }
    // The coin challenge has no row and ends here.
    Fail("The {} challenge keeps no points", MinigameName(type));
}

}  // namespace

int RewardPoints(MinigameType type) {
    return (*Store::Instance.*RecordOf(type).points)();
}

void SetRewardPoints(MinigameType type, int points) {
    (*Store::Instance.*RecordOf(type).setPoints)(points);
}

int RewardCap(MinigameType type) {
    return *Tuning::Instance.*RecordOf(type).cap;
}

float BestScore(MinigameType type) {
    return Prefs::GetFloat(RecordOf(type).bestScoreKey);
}

float KeepBestScore(MinigameType type, float result) {
    const char* key = RecordOf(type).bestScoreKey;
    // The result is its own fallback, so a first game becomes the best; with 0, a first snake
    // result of 42 would lose to it. Later, 25 against a stored 30 replaces it for the snake only.
    const float stored = Prefs::GetFloat(key, result);
    const float best = type == MinigameType::Snake ? std::min(stored, result) : std::max(stored, result);
    Prefs::SetFloat(key, best);
    return best;
}

}  // namespace sf
