#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/field/FieldPlay.h"
#include "levels/LevelId.h"

namespace sf {

/// One level played once from a new run. The same trial always goes the same way.
struct Trial {
    LevelId level;
    bool careful = true;
    int seed = 1;
};

/// Plays the real game through the pointer, without boosters.
LevelResult Play(const Trial& trial);

/// How one of the two players did on a level, seed by seed from 1.
struct Record {
    std::vector<LevelResult> games;

    int WinPercent() const;
    /// Of the games won; 0 when there is none.
    double Median(double (*measure)(const LevelResult&)) const;
    int Wins(int stars) const;
};

struct LevelReport {
    LevelId level;
    Record careful;
    Record random;

    static std::string Heading();
    std::string Row() const;
    /// A star reference that about a quarter of the careful player's wins reach.
    int SuggestedMaxPoints() const;
    /// The first seed with which the careful player does best; 0 when it never wins.
    int BestSeed() const;
};

/// Plays the levels on every core, with a line of progress on standard error.
std::vector<LevelReport> Playtest(const std::vector<LevelId>& levels, int carefulSeeds, int randomSeeds);

}  // namespace sf
