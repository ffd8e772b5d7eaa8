#pragma once

#include <functional>
#include <vector>

#include "drive/field/FieldPlay.h"

namespace sf {

/// Plays games 0 to `count` - 1 in a process for each core, since a process holds one run at a time. Shows its
/// progress on standard error, and throws when a game fails.
std::vector<LevelResult> RunOnAllCores(int count, const std::function<LevelResult(int)>& play);

}  // namespace sf
