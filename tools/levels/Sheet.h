#pragma once

#include <string>
#include <vector>

#include "levels/LevelId.h"

namespace sf {

/// Draws the levels on one page with the game's own bricks, ten to a line, each with its waiting rows above it.
void DrawSheet(const std::vector<LevelId>& levels, const std::string& file);

}  // namespace sf
