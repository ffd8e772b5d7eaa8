#pragma once

#include <functional>
#include <vector>

#include "drive/field/FieldPlay.h"

namespace sf {

/// The number of cores.
int AllCores();

/// Runs tasks 0 to `count` - 1 in `workers` processes, since a process holds one run of the game at a time. Logs why
/// each task that throws has failed, tells `finished` of every task done, and returns the number of tasks done.
int RunTasksInWorkers(int count, int workers, const std::function<void(int)>& task,
                      const std::function<void(int done)>& finished = {});

/// Plays games 0 to `count` - 1 in `workers` processes. Shows its progress on standard error, and throws when a game
/// fails.
std::vector<LevelResult> RunInWorkers(int count, int workers, const std::function<LevelResult(int)>& play);

}  // namespace sf
