#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/field/FieldPlay.h"
#include "levels/Census.h"
#include "levels/LevelId.h"
#include "levels/Workers.h"

namespace sf {

/// Which of the players chooses the aims.
enum class Style { Careful, Hasty, Random, Looker };

/// One level played once from a new run. The same trial always goes the same way.
struct Trial {
    LevelId level;
    Style style = Style::Careful;
    int seed = 1;
    /// Shot every turn without a look at the field, in place of the player of `style`.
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
    Record hasty;
    Record random;
    Record looker;
    Record fixed;
    /// Absent unless the sweep takes it.
    std::optional<Census> census;

    static std::string Heading();
    std::string Row() const;
    /// A star reference that about a quarter of the looker's wins reach, or of the careful player's while the looker
    /// wins none.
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
    /// One player's games on every level of the run.
    Record All(Record LevelReport::*player) const;
    /// The share of the fixed-angle games won.
    double FixedShare() const;
    /// The fixed aim that wins the most levels, with the share of the levels that it wins.
    std::pair<float, double> StrongestAim() const;
};

/// The reports of the map's levels `first` to `last`, or of the event's.
RangeReport Range(const std::vector<LevelReport>& reports, bool event, int first, int last);
/// The map's levels five and ten at a time, the last thirty, those from 21 on, and the event's; only those with
/// reports.
std::vector<RangeReport> Ranges(const std::vector<LevelReport>& reports);

/// Which games a playtest plays on each level.
struct Sweep {
    int carefulSeeds = 10;
    int hastySeeds = 10;
    int randomSeeds = 10;
    int lookerSeeds = 10;
    /// One game for each of `FixedAims`.
    bool fixedAims = true;
    /// Counts each level's shelves and devices, for the bounds on them.
    bool census = true;
    /// Games played at once.
    int workers = AllCores();
};

/// Plays the levels, with a line of progress on standard error.
std::vector<LevelReport> Playtest(const std::vector<LevelId>& levels, const Sweep& sweep);

}  // namespace sf
