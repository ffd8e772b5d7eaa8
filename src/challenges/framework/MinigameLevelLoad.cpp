/*
 * Keeps the index of the level in play under a settings key built from the challenge's name, and
 * creates that level's template. Completing a level moves and stores the index but lays out
 * nothing itself.
 */
#include "challenges/framework/MinigameLevelLoad.h"

#include <algorithm>
#include <cctype>

#include "challenges/golf/MovingBrickController.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/ReportClick.h"

namespace sf {
namespace {

void ReportAllLevelsDone(MinigameType type) {
    std::string name = MinigameName(type);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    ReportClick(name + "_level_10_done");
}

}  // namespace

void MinigameLevelLoad::OnCreate() {
    if (!instance) instance = this;
    ReadProgress();
}

void MinigameLevelLoad::ReadProgress() {
    if (!Prefs::HasKey(Key())) return Prefs::SetInt(Key(), 0);
    activeLevel = Prefs::GetInt(Key());
    // A stored index outside the template list, such as 10 with ten templates, falls back to 0;
    // `at` in SetLevel would throw on it.
    if (activeLevel >= 0 && activeLevel < LevelCount()) return;
    activeLevel = 0;
    Prefs::SetInt(Key(), activeLevel);
}

void MinigameLevelLoad::SetLevel() {
    Log("level saver golf name is {}", Key());
    Instantiate(levelTemplates.at(activeLevel), node());
}

std::string MinigameLevelLoad::LevelText() const {
    return fmt::format("Level:{}", activeLevel + 1);
}

void MinigameLevelLoad::LevelCompleted() {
    completed_ = true;
    // With ten levels, finishing index 9 gives 10, which wraps to 0. From here on LevelText names
    // the next level.
    if (++activeLevel == LevelCount()) {
        ReportAllLevelsDone(minigameType);
        activeLevel = 0;
    }
    Prefs::SetInt(Key(), activeLevel);
}

void MinigameLevelLoad::LevelGolfCompleted() {
    // Tested before LevelCompleted, which moves the index on.
    if (activeLevel + 1 == LevelCount()) MovingBrickController::RaiseSharedFactor();
    LevelCompleted();
}

}  // namespace sf
