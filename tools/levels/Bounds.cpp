/*
 * Measures playtest reports against the bounds in the header and gives back a line of text for
 * each one broken. `BrokenBounds` hands one list of faults to each check in turn, and a check
 * appends to it and goes on, so a single call tells everything that is wrong. Most checks cut the
 * reports into ranges or runs of levels first. Levels that a player has not played, or that have
 * no census, are left out rather than counted as failures.
 */
#include "levels/Bounds.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "playfield/QvGameManager.h"

namespace sf {
namespace {

constexpr int kWave = 10;
// Has to stay one above `kLevelBeforeAiming`, and the first of `kLookerBounds` starts here too.
constexpr int kFirstAimingLevel = 21;

using Faults = std::vector<std::string>;

// A fraction from 0 to 1, not a percentage. An empty record gives 0, which would break any lower
// bound, so callers look for games before they judge the share.
double Share(const Record& record, bool (*counts)(const LevelResult&)) {
    const auto hits = std::ranges::count_if(record.games, counts);
    return record.games.empty() ? 0 : static_cast<double>(hits) / static_cast<double>(record.games.size());
}

bool Won(const LevelResult& game) {
    return game.won;
}

// The first bound is on games, all fixed aims together; the second is on levels, for the single
// best aim. In a range of 100 levels, an aim that wins 11 gives 0.11 and is reported, while one
// that wins 10 just passes.
void CheckAiming(const RangeReport& range, Faults& faults) {
    if (range.FixedShare() > kMostFixedAimWins) {
        faults.push_back(
            fmt::format("levels {}: fixed aims win {:.0f}% of their games", range.name, 100 * range.FixedShare()));
    }
    if (const auto [aim, share] = range.StrongestAim(); share > kMostLevelsForOneAim) {
        faults.push_back(
            fmt::format("levels {}: the fixed aim {:+.0f}° wins {:.0f}% of them", range.name, aim, 100 * share));
    }
}

void CheckLevel(const LevelReport& report, Faults& faults) {
    const Record& careful = report.careful;
    if (careful.games.empty()) return;
    const std::string name = report.level.Name();
    // Meeting the bound exactly is enough: 19 wins in 20 games pass, 18 do not.
    if (Share(careful, Won) < kFewestCarefulWins)
        faults.push_back(fmt::format("level {}: the careful player wins {}% of its games", name, careful.WinPercent()));
    if (careful.Wins(3) == 0) faults.push_back(fmt::format("level {}: no careful win has three stars", name));
    // Only the map's level 1 may be shorter; the event's level 1 is held to `kFewestTurns` like
    // the others.
    const bool first = !report.level.event && report.level.number == 1;
    if (!first && careful.FewestTurns() < kFewestTurns)
        faults.push_back(fmt::format("level {}: a careful game lasts {} turns", name, careful.FewestTurns()));
}

// Judges the looker twice: over whole ranges with their games pooled, then level by level against
// a lower floor. A level between 21 and 40 may thus fall to 0.2, as long as the range together
// reaches 0.6.
void CheckLooker(const std::vector<LevelReport>& reports, Faults& faults) {
    for (const LookerBound& bound : kLookerBounds) {
        const RangeReport range = Range(reports, bound.event, bound.first, bound.last);
        const Record looker = range.All(&LevelReport::looker);
        if (!looker.games.empty() && Share(looker, Won) < bound.fewestWins) {
            faults.push_back(
                fmt::format("levels {}: the looker wins {}% of its first tries", range.name, looker.WinPercent()));
        }
    }
    for (const LevelReport& report : reports) {
        if (report.looker.games.empty()) continue;
        const bool beforeAiming = !report.level.event && report.level.number == kLevelBeforeAiming;
        if (Share(report.looker, Won) < (beforeAiming ? kFewestLookerWinsBeforeAiming : kFewestLookerWinsOnALevel)) {
            faults.push_back(fmt::format("level {}: the looker wins {}% of its first tries", report.level.Name(),
                                         report.looker.WinPercent()));
        }
    }
}

// The share of levels of shelves is taken over the aiming levels counted; a run's devices only once the whole run is.
void CheckCensus(const std::vector<LevelReport>& reports, Faults& faults) {
    const RangeReport aiming = Range(reports, false, kFirstAimingLevel, QvGameManager::kRegularLevels);
    int counted = 0, shelves = 0;
    for (const LevelReport& level : aiming.levels) {
        // The comma makes both additions depend on the `if`, so a level without a census enters
        // neither side of the share.
        if (level.census) ++counted, shelves += level.census->Shelves();
    }
    // Half is still allowed: of 10 counted levels 5 may be shelved, and 6 are reported. With none
    // counted, 0 > 0 is false and nothing is said.
    if (shelves > counted * kMostShelfLevels) {
        faults.push_back(fmt::format("levels {}: {} of {} have more than a third of their bricks shelved", aiming.name,
                                     shelves, counted));
    }

    for (const RangeReport& run : AimingRuns(reports)) {
        const auto counted = [](const LevelReport& level) { return level.census.has_value(); };
        // A run that is short or only partly counted could seem to lack devices merely because
        // levels are absent, so it is passed over.
        if (run.levels.size() < kWave || !std::ranges::all_of(run.levels, counted)) continue;
        std::set<std::string> devices;
        for (const LevelReport& level : run.levels)
            devices.insert(level.census->devices.begin(), level.census->devices.end());
        if (std::ssize(devices) < kFewestDevicesInARun) {
            faults.push_back(fmt::format("levels {} lean on {} devices: {}", run.name, devices.size(),
                                         devices.empty() ? "none" : fmt::format("{}", fmt::join(devices, ", "))));
        }
    }
}

// A tenth level stands above the nine before it, and the next one below it, as the players who do not weigh every aim
// find them: the random player tells the first levels apart, and the hasty one those that want aiming.
void CheckWaves(const std::vector<LevelReport>& reports, Faults& faults) {
    // The mean of the two players' win shares: 0.6 for the hasty and 0.2 for the random one give
    // 0.4. It is empty unless both have played the level.
    const auto casualWins = [&](int number) -> std::optional<double> {
        const auto report = std::ranges::find(reports, LevelId{false, number}, &LevelReport::level);
        if (report == reports.end() || report->hasty.games.empty() || report->random.games.empty()) return std::nullopt;
        return (Share(report->hasty, Won) + Share(report->random, Won)) / 2;
    };
    // Goes through levels 10, 20, 30 and so on, and ends at the first of them without figures;
    // later peaks are then not judged.
    for (int peak = kWave; casualWins(peak); peak += kWave) {
        double wave = 0;
        int levels = 0;
        // For peak 20 these are levels 11 to 19; those without figures are left out of the mean.
        for (int number = peak - kWave + 1; number < peak; ++number) {
            if (const auto share = casualWins(number)) wave += *share, ++levels;
        }
        // A tie counts as a fault: if the levels before average 0.5, the peak must stay below 0.5.
        if (levels > 0 && *casualWins(peak) >= wave / levels) {
            faults.push_back(
                fmt::format("level {}: the hasty and random players win it as often as the levels before it", peak));
        }
        // The level after the peak must be won strictly more often, and is skipped when it has no
        // figures.
        if (const auto next = casualWins(peak + 1); next && *next <= *casualWins(peak)) {
            faults.push_back(fmt::format("level {}: the hasty and random players win it no more often than level {}",
                                         peak + 1, peak));
        }
    }
}

}  // namespace

std::vector<LevelId> AimingLevels() {
    std::vector<LevelId> levels = LevelId::All();
    std::erase_if(levels, [](LevelId level) { return !level.event && level.number < kFirstAimingLevel; });
    return levels;
}

std::vector<RangeReport> AimingRanges(const std::vector<LevelReport>& reports) {
    return {Range(reports, false, kFirstAimingLevel, QvGameManager::kRegularLevels),
            Range(reports, true, 1, QvGameManager::kEventLevels)};
}

std::vector<RangeReport> AimingRuns(const std::vector<LevelReport>& reports) {
    std::vector<RangeReport> runs;
    // Gives 21–30, 31–40 and so on. The event follows as one run, whatever its length.
    for (int first = kFirstAimingLevel; first <= QvGameManager::kRegularLevels; first += kWave)
        runs.push_back(Range(reports, false, first, first + kWave - 1));
    runs.push_back(Range(reports, true, 1, QvGameManager::kEventLevels));
    return runs;
}

std::vector<std::string> BrokenBounds(const std::vector<LevelReport>& reports) {
    Faults faults;
    for (const RangeReport& range : AimingRanges(reports)) CheckAiming(range, faults);
    for (const LevelReport& report : reports) CheckLevel(report, faults);
    CheckWaves(reports, faults);
    CheckLooker(reports, faults);
    CheckCensus(reports, faults);
    return faults;
}

}  // namespace sf
