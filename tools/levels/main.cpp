/*
 * Runs one of three commands and turns its outcome into the exit status. `check` gives 1 when
 * there are faults, and `sheet` draws the chosen levels to a file. `playtest`, which is what
 * remains when neither of the others was given, completes the sweep, plays, and prints a row for
 * each level, then for each range, then the broken bounds. An exception from any of them is logged
 * and ends in 1 too.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "levels/Bounds.h"
#include "levels/Census.h"
#include "levels/Check.h"
#include "levels/Playtest.h"
#include "levels/Sheet.h"
#include "platform/core/Log.h"

namespace sf {
namespace {

std::vector<LevelId> Chosen(const std::vector<std::string>& names) {
    const std::vector<LevelId> all = LevelId::All();
    std::vector<LevelId> levels;
    for (const std::string& name : names) {
        // The name must match in full, "E3" and not "e3". The levels keep the order of the names,
        // and a name given twice brings its level in twice.
        const auto level = std::ranges::find(all, name, &LevelId::Name);
        if (level == all.end()) throw std::runtime_error(fmt::format("there is no level \"{}\"", name));
        levels.push_back(*level);
    }
    return names.empty() ? all : levels;
}

bool Check() {
    const std::vector<std::string> faults = CheckLevels();
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    for (const std::string& line : CensusLines()) fmt::print("{}\n", line);
    fmt::print("{} levels checked, {} faults\n", LevelId::All().size(), faults.size());
    return faults.empty();
}

void WriteSeeds(const std::vector<LevelReport>& reports, const std::string& file) {
    std::ofstream out(file);
    // Such as "27 4", or "27 0" when the careful player never won.
    for (const LevelReport& report : reports) out << report.level.Name() << ' ' << report.BestSeed() << '\n';
    // A file that did not open fails here as well, so one test covers both opening and writing.
    if (!out.flush()) throw std::runtime_error(file + " cannot be written");
}

}  // namespace
}  // namespace sf

int main(int argc, char** argv) {
    std::vector<std::string> names;
    std::string file;
    sf::Sweep sweep;
    // Kept apart from the sweep until the parse is over, since they fall back on `--seeds`, which
    // may come later on the line.
    std::optional<int> hastySeeds, randomSeeds, lookerSeeds;

    CLI::App parser("Checks, plays and draws the levels of Shatterfield.");
    parser.require_subcommand(1);
    CLI::App* check = parser.add_subcommand("check", "Validate every level");
    CLI::App* playtest = parser.add_subcommand(
        "playtest", "Play the levels with a careful, a hasty, a random, a looking and a fixed-angle player");
    playtest->add_option("--seeds", sweep.carefulSeeds, "Games for each player and level")->check(CLI::Range(0, 10000));
    playtest->add_option("--hasty-seeds", hastySeeds, "Another number for the hasty player")
        ->check(CLI::Range(0, 10000));
    playtest->add_option("--random-seeds", randomSeeds, "Another number for the random player")
        ->check(CLI::Range(0, 10000));
    playtest->add_option("--looker-seeds", lookerSeeds, "Another number for the looker")->check(CLI::Range(0, 10000));
    bool withoutFixedAims = false;
    playtest->add_flag("--no-fixed-aims", withoutFixedAims, "Leave the fixed-angle player out");
    playtest->add_option("--workers", sweep.workers, "Games played at once")->check(CLI::Range(1, 256));
    playtest->add_option("--record", file, "Write each level's best seed to this file");
    CLI::App* sheet = parser.add_subcommand("sheet", "Draw the levels on one page");
    sheet->add_option("FILE.png", file)->required();
    for (CLI::App* command : {playtest, sheet})
        command->add_option("--only", names, "Only these levels, such as 27 E3");
    // Returns from `main` on a wrong command line or on `--help`, before anything is played.
    CLI11_PARSE(parser, argc, argv);

    try {
        if (*check) return sf::Check() ? 0 : 1;
        if (*sheet) return sf::DrawSheet(sf::Chosen(names), file), 0;

        // With `--seeds 20 --hasty-seeds 5` the hasty player has 5 games on each level and the
        // other three 20. A 0 leaves a player out, and its win column shows "-".
        sweep.hastySeeds = hastySeeds.value_or(sweep.carefulSeeds);
        sweep.randomSeeds = randomSeeds.value_or(sweep.carefulSeeds);
        sweep.lookerSeeds = lookerSeeds.value_or(sweep.carefulSeeds);
        sweep.fixedAims = !withoutFixedAims;
        const auto reports = sf::Playtest(sf::Chosen(names), sweep);
        fmt::print("{}\n", sf::LevelReport::Heading());
        for (const sf::LevelReport& report : reports) fmt::print("{}\n", report.Row());
        fmt::print("\n{}\n", sf::RangeReport::Heading());
        for (const sf::RangeReport& range : sf::Ranges(reports)) fmt::print("{}\n", range.Row());
        // Broken bounds are only printed: they do not change the exit status.
        for (const std::string& fault : sf::BrokenBounds(reports)) fmt::print("Out of bounds: {}\n", fault);
        if (!file.empty()) sf::WriteSeeds(reports, file);
    } catch (const std::exception& error) {
        sf::LogError("shatterfield-levels: {}", error.what());
        return 1;
    }
    return 0;
}
