/*
 * Lists the levels by the game's own counts and forms their names and paths: the event's level 3
 * is "E3" at "Levels/AIE/Level3", the map's level 27 is "27" at "Levels/Regular/Level27".
 */
#include "levels/LevelId.h"

#include <fmt/core.h>

#include "playfield/QvGameManager.h"

namespace sf {

std::vector<LevelId> LevelId::All() {
    std::vector<LevelId> levels;
    for (int number = 1; number <= QvGameManager::kRegularLevels; ++number) levels.push_back({false, number});
    for (int number = 1; number <= QvGameManager::kEventLevels; ++number) levels.push_back({true, number});
    return levels;
}

std::string LevelId::Name() const {
    return fmt::format("{}{}", event ? "E" : "", number);
}

std::string LevelId::Resource() const {
    return fmt::format("Levels/{}/Level{}", event ? "AIE" : "Regular", number);
}

}  // namespace sf
