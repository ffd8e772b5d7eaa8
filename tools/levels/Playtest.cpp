/*
 * Plays levels many times over with different players and sums the games up in tables. `Playtest`
 * lays out one flat list of trials, level by level, has `RunInWorkers` play them through `Play`,
 * and cuts the results, which come back in the same order, into a `Record` for each player.
 * `BestSeed` and `WinningAims` tell a game's seed or aim only by its place in the record, so the
 * order of the trials, of the slices and of `FixedAims` must change together. `Ranges` then
 * gathers the reports into runs of levels.
 */
#include "levels/Playtest.h"

#include <fmt/core.h>

#include <map>

#include "drive/Scratch.h"
#include "levels/Workers.h"

namespace sf {
namespace {

constexpr float kFlattestFixedAim = 85;
constexpr float kFixedAimStep = 5;
// In the order of `Style`, whose value is the index.
constexpr const char* kStyleNames[] = {"careful", "hasty", "random", "looker"};

// Lost games are left out, and the values rise, so that `Median` and `SuggestedMaxPoints` can pick
// one by its index.
std::vector<double> SortedWins(const Record& record, double (*measure)(const LevelResult&)) {
    std::vector<double> values;
    for (const LevelResult& game : record.games) {
        if (game.won) values.push_back(measure(game));
    }
    std::ranges::sort(values);
    return values;
}

double GameTurns(const LevelResult& game) {
    return game.turns;
}

double GameSeconds(const LevelResult& game) {
    return game.seconds;
}

std::string Percent(double share) {
    return fmt::format("{:.0f}%", 100 * share);
}

// "93%", or "-" for a player who did not play.
std::string WinPercent(const Record& record) {
    return record.games.empty() ? "-" : fmt::format("{}%", record.WinPercent());
}

}  // namespace

LevelResult Play(const Trial& trial) {
    // Declared before the driver and so destroyed after it: the folder outlasts the game that
    // keeps its data there.
    const ScratchFolder folder;
    Driver driver({.services = {.dataDir = folder.Path()},
                   .seed = static_cast<std::uint64_t>(trial.seed),
                   .now = DateTime(2026, 3, 5, 10)});
    ReachMapWithoutHints(driver);
    (trial.level.event ? StartEventLevel : StartRegularLevel)(driver, trial.level.number);
    if (trial.fixedAim) return Autoplay(driver, [aim = *trial.fixedAim] { return aim; });
    // Each level draws its own aims, or one lucky seed would flatter them all.
    const int aims = trial.seed * 1000 + trial.level.number;
    // In the order of `Style`, as `kStyleNames` is. With seed 2 on level 27 the player gets 2027.
    constexpr Player (*kPlayers[])(std::uint64_t) = {CarefulPlayer, HastyPlayer, RandomPlayer, LookerPlayer};
    return Autoplay(driver, kPlayers[static_cast<int>(trial.style)](aims));
}

std::vector<float> FixedAims() {
    std::vector<float> aims;
    // Multiples of 5 are exact in a float, so the sum meets 85 exactly and the list has 35 aims, 0
    // among them.
    for (float aim = -kFlattestFixedAim; aim <= kFlattestFixedAim; aim += kFixedAimStep) aims.push_back(aim);
    return aims;
}

int Record::WinPercent() const {
    const auto wins = std::ranges::count(games, true, &LevelResult::won);
    // Rounds to the nearest whole: 2 wins of 3 give 67. A record without games gives 0 here, while
    // the tables show "-" for it.
    return games.empty() ? 0 : static_cast<int>(std::lround(100.0 * wins / games.size()));
}

double Record::Median(double (*measure)(const LevelResult&)) const {
    const std::vector<double> values = SortedWins(*this, measure);
    // With an even number of wins this is the upper of the two in the middle: index 2 of 4.
    return values.empty() ? 0 : values[values.size() / 2];
}

int Record::Wins(int stars) const {
    return static_cast<int>(std::ranges::count(games, stars, &LevelResult::stars));
}

int Record::FewestTurns() const {
    return games.empty() ? 0 : std::ranges::min(games, {}, &LevelResult::turns).turns;
}

std::string LevelReport::Heading() {
    return "level  careful  hasty  random  looker  fixed  fewest  turns  seconds  1 star  2 stars  3 stars  "
           "max-points?";
}

std::string LevelReport::Row() const {
    return fmt::format(
        "{:>5}  {:>7}  {:>6}  {:>5}  {:>6}  {:>5}  {:>6}  {:>5.0f}  {:>7.0f}  {:>6}  {:>7}  {:>7}  {:>11}",
        level.Name(), WinPercent(careful), WinPercent(hasty), WinPercent(random), WinPercent(looker), WinPercent(fixed),
        careful.FewestTurns(), careful.Median(GameTurns), careful.Median(GameSeconds), careful.Wins(1), careful.Wins(2),
        careful.Wins(3), SuggestedMaxPoints());
}

int LevelReport::SuggestedMaxPoints() const {
    const auto winPoints = [](const LevelResult& game) -> double { return game.points; };
    std::vector<double> points = SortedWins(looker, winPoints);
    if (points.empty()) points = SortedWins(careful, winPoints);
    // Ten wins give index 9 * 3 / 4 = 6, the seventh lowest. The points are then cut down to a
    // multiple of ten, 4567 to 4560.
    return points.empty() ? 0 : static_cast<int>(points[(points.size() - 1) * 3 / 4]) / 10 * 10;
}

int LevelReport::BestSeed() const {
    // A lost game ranks below a win without stars, 0 against 1.
    const auto merit = [](const LevelResult& game) { return game.won ? 1 + game.stars : 0; };
    const auto best = std::ranges::max_element(careful.games, {}, merit);
    // `max_element` gives the first of equals, so the lowest seed wins a tie. Seeds start at 1,
    // hence the 1 added to the index. The end is tested first, since a record without games has
    // nothing to look at.
    return best == careful.games.end() || !best->won ? 0 : static_cast<int>(best - careful.games.begin()) + 1;
}

std::vector<float> LevelReport::WinningAims() const {
    const std::vector<float> aims = FixedAims();
    std::vector<float> winning;
    for (std::size_t index = 0; index < fixed.games.size(); ++index) {
        // The game at `index` was played with the aim at `index`, as `Playtest` lined them up.
        // Without fixed games the loop does not run.
        if (fixed.games[index].won) winning.push_back(aims[index]);
    }
    return winning;
}

std::string RangeReport::Heading() {
    return "levels    careful  3 stars  hasty  random  looker  fewest  turns  seconds   fixed  strongest aim";
}

std::string RangeReport::Row() const {
    const Record careful = All(&LevelReport::careful), hasty = All(&LevelReport::hasty);
    const Record random = All(&LevelReport::random), looker = All(&LevelReport::looker),
                 fixed = All(&LevelReport::fixed);
    std::vector<double> seconds;
    for (const LevelReport& level : levels) seconds.push_back(level.careful.Median(GameSeconds));
    const auto wins = std::ranges::count(careful.games, true, &LevelResult::won);
    // A share of the wins, not of the games: 5 of 20 wins with three stars give 25%, however many
    // games were lost.
    const double threeStars = wins == 0 ? 0 : static_cast<double>(careful.Wins(3)) / static_cast<double>(wins);
    // `minmax` needs at least one level, which `Ranges` sees to by dropping the empty ranges. A
    // level that the careful player never won brings in a median of 0.
    const auto [shortest, longest] = std::ranges::minmax(seconds);
    const auto [aim, share] = StrongestAim();
    const bool unaimed = fixed.games.empty();
    return fmt::format("{:<8}  {:>7}  {:>7}  {:>5}  {:>6}  {:>6}  {:>6}  {:>5.0f}  {:>3.0f}–{:<3.0f}  {:>6}  {}", name,
                       WinPercent(careful), wins == 0 ? "-" : Percent(threeStars), WinPercent(hasty),
                       WinPercent(random), WinPercent(looker), careful.FewestTurns(), careful.Median(GameTurns),
                       shortest, longest, unaimed ? "-" : Percent(FixedShare()),
                       unaimed      ? "-"
                       : share == 0 ? "none"
                                    : fmt::format("{:+.0f}°: {}", aim, Percent(share)));
}

Record RangeReport::All(Record LevelReport::*player) const {
    Record all;
    for (const LevelReport& level : levels)
        all.games.insert(all.games.end(), (level.*player).games.begin(), (level.*player).games.end());
    return all;
}

double RangeReport::FixedShare() const {
    double won = 0, played = 0;
    for (const LevelReport& level : levels) {
        won += static_cast<double>(std::ranges::count(level.fixed.games, true, &LevelResult::won));
        played += static_cast<double>(level.fixed.games.size());
    }
    return played == 0 ? 0 : won / played;
}

std::pair<float, double> RangeReport::StrongestAim() const {
    std::map<float, int> levelsWon;
    for (const LevelReport& level : levels) {
        // A level adds at most one for an aim. The floats work as keys because every level's aims
        // come from the same `FixedAims`.
        for (const float aim : level.WinningAims()) ++levelsWon[aim];
    }
    // The map is sorted by aim, so among equals the lowest is taken: -40 before 35.
    const auto strongest = std::ranges::max_element(levelsWon, {}, [](const auto& entry) { return entry.second; });
    if (strongest == levelsWon.end()) return {0, 0};
    return {strongest->first, static_cast<double>(strongest->second) / static_cast<double>(levels.size())};
}

RangeReport Range(const std::vector<LevelReport>& reports, bool event, int first, int last) {
    RangeReport range{fmt::format("{}{}–{}{}", event ? "E" : "", first, event ? "E" : "", last), {}};
    for (const LevelReport& report : reports) {
        if (report.level.event == event && report.level.number >= first && report.level.number <= last)
            range.levels.push_back(report);
    }
    return range;
}

std::vector<RangeReport> Ranges(const std::vector<LevelReport>& reports) {
    // Ranges overlap: level 3 counts in 1–5 and 1–10, level 125 in 121–130, 101–130 and 21–130.
    std::vector<RangeReport> ranges{Range(reports, false, 1, 5)};
    for (int first = 1; first <= 121; first += 10) ranges.push_back(Range(reports, false, first, first + 9));
    ranges.push_back(Range(reports, false, 101, 130));
    ranges.push_back(Range(reports, false, 21, 130));
    ranges.push_back(Range(reports, true, 1, 10));
    std::erase_if(ranges, [](const RangeReport& range) { return range.levels.empty(); });
    return ranges;
}

std::vector<LevelReport> Playtest(const std::vector<LevelId>& levels, const Sweep& sweep) {
    const std::vector<float> aims = sweep.fixedAims ? FixedAims() : std::vector<float>{};
    std::vector<Trial> trials;
    // The order within a level, careful, hasty, random, looker and then the aims, is the one in
    // which the results are cut up below.
    for (const LevelId level : levels) {
        for (int seed = 1; seed <= sweep.carefulSeeds; ++seed) trials.push_back({level, Style::Careful, seed});
        for (int seed = 1; seed <= sweep.hastySeeds; ++seed) trials.push_back({level, Style::Hasty, seed});
        for (int seed = 1; seed <= sweep.randomSeeds; ++seed) trials.push_back({level, Style::Random, seed});
        for (int seed = 1; seed <= sweep.lookerSeeds; ++seed) trials.push_back({level, Style::Looker, seed});
        for (const float aim : aims) trials.push_back({.level = level, .fixedAim = aim});
    }
    const std::vector<LevelResult> results =
        RunInWorkers(static_cast<int>(trials.size()), sweep.workers, [&](int index) {
            const Trial& trial = trials[index];
            try {
                return Play(trial);
            } catch (const std::exception& error) {
                const std::string player = trial.fixedAim
                                               ? fmt::format("the fixed aim {}°", *trial.fixedAim)
                                               : fmt::format("the {} player with seed {}",
                                                             kStyleNames[static_cast<int>(trial.style)], trial.seed);
                // Only the message gets out of the worker, which logs it, so the level and the
                // player have to be in it.
                throw std::runtime_error(fmt::format("level {}, {}: {}", trial.level.Name(), player, error.what()));
            }
        });

    std::vector<LevelReport> reports;
    auto next = results.begin();
    // Takes the next `count` results. Braces evaluate from left to right, so the first iterator is
    // the old `next` and the second the advanced one. The calls of `take` below keep their order
    // for the same reason.
    const auto take = [&](std::size_t count) { return Record{{std::exchange(next, next + count), next}}; };
    for (const LevelId level : levels)
        reports.push_back({level, take(sweep.carefulSeeds), take(sweep.hastySeeds), take(sweep.randomSeeds),
                           take(sweep.lookerSeeds), take(aims.size()),
                           sweep.census ? std::optional(TakeCensus(level)) : std::nullopt});
    return reports;
}

}  // namespace sf
