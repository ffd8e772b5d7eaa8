#pragma once

#include <optional>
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
    /// Shot every turn without a look at the field, in place of either player.
    std::optional<float> fixedAim;
};

/// Plays the real game through the pointer, without boosters.
LevelResult Play(const Trial& trial);

/// The aims that the fixed-angle player tries on every level, from the flattest to the right to the flattest to the
/// left, 5° apart.
std::vector<float> FixedAims();

/// How one of the players did on a level, game by game: seed by seed from 1, or aim by aim of `FixedAims`.
struct Record {
    std::vector<LevelResult> games;

    int WinPercent() const;
    /// Of the games won; 0 when there is none.
    double Median(double (*measure)(const LevelResult&)) const;
    int Wins(int stars) const;
    /// Of every game, won or lost.
    int FewestTurns() const;
};

struct LevelReport {
    LevelId level;
    Record careful;
    Record random;
    Record fixed;

    static std::string Heading();
    std::string Row() const;
    /// A star reference that about a quarter of the careful player's wins reach.
    int SuggestedMaxPoints() const;
    /// The first seed with which the careful player does best; 0 when it never wins.
    int BestSeed() const;
    /// The fixed aims that win the level.
    std::vector<float> WinningAims() const;
};

/// Figures over a run of levels, such as 21 to 130.
struct RangeReport {
    std::string name;
    std::vector<LevelReport> levels;

    static std::string Heading();
    std::string Row() const;
    /// The share of the fixed-angle games won.
    double FixedShare() const;
    /// The fixed aim that wins the most levels, with the share of the levels that it wins.
    std::pair<float, double> StrongestAim() const;
};

/// The map's levels ten by ten, the event's, and the runs that the bounds of the fixed-angle player cover.
std::vector<RangeReport> Ranges(const std::vector<LevelReport>& reports);

/// Plays the levels with `workers` processes, with a line of progress on standard error.
std::vector<LevelReport> Playtest(const std::vector<LevelId>& levels, int carefulSeeds, int randomSeeds, int workers);

}  // namespace sf
