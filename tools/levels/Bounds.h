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

/// The looker wins at least these shares of its first tries, so that a person who only looks can win the levels.
struct LookerBound {
    bool event;
    int first, last;
    double fewestWins;
};
constexpr LookerBound kLookerBounds[] = {
    {false, 21, 40, 0.6},  // The first levels that want aiming teach it.
    {false, 41, 80, 0.5},
    {false, 81, 130, 0.4},
    {true, 1, 10, 0.4},  // The event is played by those who have come far.
};
/// No level is a wall, the tenth ones included.
constexpr double kFewestLookerWinsOnALevel = 0.2;
/// Level 20 comes before the levels that want aiming, so it must not be a cliff.
constexpr int kLevelBeforeAiming = 20;
constexpr double kFewestLookerWinsBeforeAiming = 0.4;
/// Shelves are one device among several: at most this share of the aiming levels are levels of shelves.
constexpr double kMostShelfLevels = 0.5;
/// Each run of ten aiming levels leans on at least this many devices.
constexpr int kFewestDevicesInARun = 3;

/// The levels over which the fixed-angle player is bounded: the map's from 21 on, and the event's.
std::vector<LevelId> AimingLevels();
/// The same levels' reports, the map's and the event's apart.
std::vector<RangeReport> AimingRanges(const std::vector<LevelReport>& reports);

/// The aiming levels ten at a time, and the event's.
std::vector<RangeReport> AimingRuns(const std::vector<LevelReport>& reports);

/// A line for each bound that the reports break; figures that a report does not hold are not judged.
std::vector<std::string> BrokenBounds(const std::vector<LevelReport>& reports);

}  // namespace sf
