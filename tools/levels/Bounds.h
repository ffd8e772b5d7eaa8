#pragma once

#include <string>
#include <vector>

#include "levels/Playtest.h"

namespace sf {

/// The levels from 21 on and the event's must want aiming: at most this share of the fixed-angle games is won there,
/// and no single aim wins more than `kMostLevelsForOneAim` of their levels.
constexpr double kMostFixedAimWins = 0.2;
constexpr double kMostLevelsForOneAim = 0.1;
/// The careful player wins every level in at least this share of its games.
constexpr double kFewestCarefulWins = 0.95;
/// From level 2 on, no careful game is shorter than this.
constexpr int kFewestTurns = 3;

/// The levels over which the fixed-angle player is bounded: the map's from 21 on, and the event's.
std::vector<LevelId> AimingLevels();
/// The same levels' reports, the map's and the event's apart.
std::vector<RangeReport> AimingRanges(const std::vector<LevelReport>& reports);

/// A line for each bound that the reports break; figures that a report does not hold are not judged.
std::vector<std::string> BrokenBounds(const std::vector<LevelReport>& reports);

}  // namespace sf
