#pragma once

#include <functional>
#include <vector>

#include "drive/field/FieldPlay.h"

namespace sf {

/// The number of cores.
int AllCores();

/// Plays games 0 to `count` - 1 in `workers` processes, since a process holds one run at a time. Shows its progress on
/// standard error, and throws when a game fails.
std::vector<LevelResult> RunInWorkers(int count, int workers, const std::function<LevelResult(int)>& play);

}  // namespace sf
