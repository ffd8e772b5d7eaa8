#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/LevelId.h"
#include "playfield/level/QvLevel.h"

namespace sf {

/// A level leans on a device when at least this many of its cells hold it.
constexpr int kLeaningCells = 3;
/// A level whose bricks are shelved beyond this share is a level of shelves.
constexpr double kShelvedLevel = 1.0 / 3;

/// The whole level from the top, as it would look with every row in place.
std::vector<QvLevel::GameGridRow> WholePicture(const QvLevel& level);

/// What a level asks of the aim: its shelves, barriers along the bottoms of bricks (the long sides of triangles), and
/// the devices that it leans on.
struct Census {
    int bricks = 0;
    int shelved = 0;
    std::set<std::string> devices;

    double ShelvedShare() const { return bricks == 0 ? 0 : static_cast<double>(shelved) / bricks; }
    bool Shelves() const { return ShelvedShare() > kShelvedLevel; }
};

Census TakeCensus(const QvLevel& level);
Census TakeCensus(LevelId level);

/// A line for each level, then one for each run of ten: its levels of shelves and the devices that they lean on.
std::vector<std::string> CensusLines();

}  // namespace sf
