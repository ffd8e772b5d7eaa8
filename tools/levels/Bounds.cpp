#include "levels/Bounds.h"

#include <fmt/core.h>

#include "playfield/QvGameManager.h"

namespace sf {
namespace {

constexpr int kWave = 10;
constexpr int kFirstAimingLevel = 21;

using Faults = std::vector<std::string>;

double Share(const Record& record, bool (*counts)(const LevelResult&)) {
    const auto hits = std::ranges::count_if(record.games, counts);
    return record.games.empty() ? 0 : static_cast<double>(hits) / static_cast<double>(record.games.size());
}

bool Won(const LevelResult& game) {
    return game.won;
}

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
    if (Share(careful, Won) < kFewestCarefulWins)
        faults.push_back(fmt::format("level {}: the careful player wins {}% of its games", name, careful.WinPercent()));
    if (careful.Wins(3) == 0) faults.push_back(fmt::format("level {}: no careful win has three stars", name));
    const bool first = !report.level.event && report.level.number == 1;
    if (!first && careful.FewestTurns() < kFewestTurns)
        faults.push_back(fmt::format("level {}: a careful game lasts {} turns", name, careful.FewestTurns()));
}

// A tenth level stands above the nine before it, and the next one below it, as the players who do not weigh every aim
// find them: the random player tells the first levels apart, and the hasty one those that want aiming.
void CheckWaves(const std::vector<LevelReport>& reports, Faults& faults) {
    const auto casualWins = [&](int number) -> std::optional<double> {
        const auto report = std::ranges::find(reports, LevelId{false, number}, &LevelReport::level);
        if (report == reports.end() || report->hasty.games.empty() || report->random.games.empty()) return std::nullopt;
        return (Share(report->hasty, Won) + Share(report->random, Won)) / 2;
    };
    for (int peak = kWave; casualWins(peak); peak += kWave) {
        double wave = 0;
        int levels = 0;
        for (int number = peak - kWave + 1; number < peak; ++number) {
            if (const auto share = casualWins(number)) wave += *share, ++levels;
        }
        if (levels > 0 && *casualWins(peak) >= wave / levels) {
            faults.push_back(
                fmt::format("level {}: the hasty and random players win it as often as the levels before it", peak));
        }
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

std::vector<std::string> BrokenBounds(const std::vector<LevelReport>& reports) {
    Faults faults;
    for (const RangeReport& range : AimingRanges(reports)) CheckAiming(range, faults);
    for (const LevelReport& report : reports) CheckLevel(report, faults);
    CheckWaves(reports, faults);
    return faults;
}

}  // namespace sf
