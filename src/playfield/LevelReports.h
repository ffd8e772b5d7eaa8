#pragma once

#include <string_view>

namespace sf {

// What the analytics services hear of a level. Levels are given by index.

void ReportLevelStarted(int level);
void ReportLevelWon(int level);
void ReportLevelLost(int level);
/// Tells the second service alone; `result` is "win", "lose", "restart" or "leave".
void ReportLevelFinish(int level, std::string_view result);

}  // namespace sf
