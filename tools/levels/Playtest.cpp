#include "levels/Playtest.h"

#include <fmt/core.h>

#include "drive/Scratch.h"
#include "levels/Workers.h"

namespace sf {
namespace {

std::vector<double> SortedWins(const Record& record, double (*measure)(const LevelResult&)) {
    std::vector<double> values;
    for (const LevelResult& game : record.games) {
        if (game.won) values.push_back(measure(game));
    }
    std::ranges::sort(values);
    return values;
}

}  // namespace

LevelResult Play(const Trial& trial) {
    const ScratchFolder folder;
    Driver driver({.services = {.dataDir = folder.Path()},
                   .seed = static_cast<std::uint64_t>(trial.seed),
                   .now = DateTime(2026, 3, 5, 10)});
    ReachMapWithoutHints(driver);
    (trial.level.event ? StartEventLevel : StartRegularLevel)(driver, trial.level.number);
    // Each level draws its own aims, or one lucky seed would flatter them all.
    const int aims = trial.seed * 1000 + trial.level.number;
    return Autoplay(driver, trial.careful ? CarefulPlayer(aims) : RandomPlayer(aims));
}

int Record::WinPercent() const {
    const auto wins = std::ranges::count(games, true, &LevelResult::won);
    return games.empty() ? 0 : static_cast<int>(std::lround(100.0 * wins / games.size()));
}

double Record::Median(double (*measure)(const LevelResult&)) const {
    const std::vector<double> values = SortedWins(*this, measure);
    return values.empty() ? 0 : values[values.size() / 2];
}

int Record::Wins(int stars) const {
    return static_cast<int>(std::ranges::count(games, stars, &LevelResult::stars));
}

std::string LevelReport::Heading() {
    return "level  careful  random  turns  seconds  1 star  2 stars  3 stars  max-points?";
}

std::string LevelReport::Row() const {
    return fmt::format("{:>5}  {:>6}%  {:>5}%  {:>5.0f}  {:>7.0f}  {:>6}  {:>7}  {:>7}  {:>11}", level.Name(),
                       careful.WinPercent(), random.WinPercent(),
                       careful.Median([](const LevelResult& game) -> double { return game.turns; }),
                       careful.Median([](const LevelResult& game) { return game.seconds; }), careful.Wins(1),
                       careful.Wins(2), careful.Wins(3), SuggestedMaxPoints());
}

int LevelReport::SuggestedMaxPoints() const {
    const auto points = SortedWins(careful, [](const LevelResult& game) -> double { return game.points; });
    return points.empty() ? 0 : static_cast<int>(points[(points.size() - 1) * 3 / 4]) / 10 * 10;
}

int LevelReport::BestSeed() const {
    const auto merit = [](const LevelResult& game) { return game.won ? 1 + game.stars : 0; };
    const auto best = std::ranges::max_element(careful.games, {}, merit);
    return best == careful.games.end() || !best->won ? 0 : static_cast<int>(best - careful.games.begin()) + 1;
}

std::vector<LevelReport> Playtest(const std::vector<LevelId>& levels, int carefulSeeds, int randomSeeds) {
    std::vector<Trial> trials;
    for (const LevelId level : levels) {
        for (int seed = 1; seed <= carefulSeeds; ++seed) trials.push_back({level, true, seed});
        for (int seed = 1; seed <= randomSeeds; ++seed) trials.push_back({level, false, seed});
    }
    const std::vector<LevelResult> results = RunOnAllCores(static_cast<int>(trials.size()), [&](int index) {
        const Trial& trial = trials[index];
        try {
            return Play(trial);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("level {}, {} player, seed {}: {}", trial.level.Name(),
                                                 trial.careful ? "careful" : "random", trial.seed, error.what()));
        }
    });

    std::vector<LevelReport> reports;
    auto next = results.begin();
    const auto take = [&](int count) { return Record{{std::exchange(next, next + count), next}}; };
    for (const LevelId level : levels) reports.push_back({level, take(carefulSeeds), take(randomSeeds)});
    return reports;
}

}  // namespace sf
