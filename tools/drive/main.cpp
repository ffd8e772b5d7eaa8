/*
 * Parses the command line, then drives the game in one of two ways: a monkey that plays for a
 * given simulated time and prints one answer, or a loop that runs each line of standard input as a
 * command. Both take the options by move, so these must be complete before either starts.
 * Exceptions that reach `main` set the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Commands.h"
#include "drive/monkey/Monkey.h"
#include "platform/core/Log.h"

namespace {

sf::Answer RunMonkey(sf::AppOptions options, double seconds) {
    sf::Monkey monkey(std::move(options));
    monkey.Run(seconds);
    const sf::Coverage& covered = monkey.Covered();
    return {{"ok", true},
            {"seconds", monkey.Played()},
            {"scenes", covered.ScenesVisited()},
            {"tapped", covered.Taps()},
            {"missed", covered.Missed()}};
}

}  // namespace

int main(int argc, char** argv) {
    sf::AppOptions options;
    std::string now;
    bool verbose = false;
    double monkeySeconds = 0;

    CLI::App parser("Plays Shatterfield without a window: one command a line in, one line of JSON out.");
    parser.add_option("--data-dir", options.services.dataDir, "The folder of the player's data")
        ->required()
        // An empty name would quietly fall back on the player's own folder, and the driver writes for real.
        ->check([](const std::string& folder) { return folder.empty() ? "the folder has no name" : ""; });
    parser.add_option("--seed", options.seed, "The seed of the run's random numbers");
    parser.add_option("--now", now, "The device clock at the start, such as 2026-03-05T10:00:00");
    parser.add_flag("--offline", options.services.offline, "The network counts as not reachable");
    parser.add_flag("--verbose", verbose, "Print the game's diagnostics on standard error");
    parser.add_option("--monkey", monkeySeconds, "Read no commands: play at random for this many simulated seconds");

    try {
        parser.parse(argc, argv);
        // Parses and stores in one condition: without `--now` the options keep their default, and
        // a text that yields no date ends the run with exit code 1.
        if (!now.empty() && !(options.now = sf::DateTime::ParseIso(now))) {
            throw sf::DriveError("--now needs a date such as 2026-03-05T10:00:00");
        }
        sf::Console::SetVerbose(verbose);

        if (monkeySeconds > 0) {
            std::cout << RunMonkey(std::move(options), monkeySeconds) << std::endl;
            return 0;
        }
        sf::Driver driver(std::move(options));
        // `HasQuit` is tested before the read, so a command that ends the game ends the loop
        // without waiting for another line.
        for (std::string line; !driver.app().HasQuit() && std::getline(std::cin, line);) {
            std::cout << sf::RunCommand(driver, line) << std::endl;
        }
    } catch (const CLI::Success& request) {
        // `--help` arrives as an exception. `CLI::Success` derives from `std::exception`, so this
        // handler must stand first, or a request for help would be logged as an error.
        return parser.exit(request);
    } catch (const std::exception& error) {
        sf::LogError("shatterfield-drive: {}", error.what());
        return 1;
    }
    return 0;
}
