/*
 * Parses the command line, then either delivers the due notifications and exits or runs the game
 * on the desktop, turning an exception from either into a log line and exit code 1.
 */
#include <exception>

#include "platform/app/CommandLine.h"
#include "platform/app/Desktop.h"
#include "platform/core/Log.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) {
    const auto line = sf::CommandLine::Parse(argc, argv);
    // A set exit code means that parsing has already settled the run, so nothing is started.
    if (line.exitCode) return *line.exitCode;
    sf::Console::SetVerbose(line.verbose);

    try {
        if (line.deliverNotifications) {
            sf::NotificationCenter::DeliverDue(line.dataDir, sf::DateTime::FromSystemClock());
            return 0;
        }
        sf::RunOnDesktop({.services = {.dataDir = line.dataDir}, .scenes = sf::GameScenes(), .seed = sf::FreshSeed()},
                         "Shatterfield", "ui/app_icon");
    } catch (const std::exception& error) {
        sf::LogError("shatterfield: {}", error.what());
        // Started from the desktop, the player has no terminal to read that line in.
        if (!line.deliverNotifications) sf::ShowError("Shatterfield cannot run", error.what());
        return 1;
    }
    return 0;
}
