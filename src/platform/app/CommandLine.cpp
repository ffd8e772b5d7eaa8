/*
 * Turns the program's arguments into a CommandLine. The options are bound to the fields of `line`,
 * so parsing fills them directly, and a set `exitCode` tells the caller to leave.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"

namespace sf {

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    CLI::App parser("Shatterfield: aim, release a volley, and break the bricks before they reach the bottom.",
                    "shatterfield");
    parser.add_option("--data-dir", line.dataDir, "The folder of the player's data [$XDG_DATA_HOME/shatterfield]")
        ->type_name("DIR")
        // An empty name would quietly fall back on the player's own folder.
        ->check([](const std::string& folder) { return folder.empty() ? "the folder has no name" : ""; });
    parser.add_flag("--verbose", line.verbose, "Print the game's diagnostics");
    parser.add_flag("--deliver-notifications", line.deliverNotifications,
                    "Show the reminders that are due and exit, without a window");
    parser.set_version_flag("--version", "Shatterfield " SF_VERSION);
    try {
        // The parser throws for --help and --version too. CLI::Success derives from
        // CLI::ParseError, so it has to be caught first, or a request for help would be logged as
        // an error and end with 2.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exitCode = parser.exit(request);
    } catch (const CLI::ParseError& error) {
        LogError("shatterfield: {} (see --help)", error.what());
        line.exitCode = 2;
    }
    return line;
}

}  // namespace sf
