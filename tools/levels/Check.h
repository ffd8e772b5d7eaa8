#pragma once

#include <string>
#include <vector>

namespace sf {

/// Reads every level and the gift tables, and gives a line for each fault of a level or of the set as a whole.
std::vector<std::string> CheckLevels();

}  // namespace sf
