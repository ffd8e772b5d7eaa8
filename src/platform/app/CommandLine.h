#pragma once

#include <optional>
#include <string>

namespace sf {

struct CommandLine {
    /// Prints the help, the version or one line about a bad option, and then sets `exitCode`.
    static CommandLine Parse(int argc, char** argv);

    std::string dataDir;
    bool verbose = false;
    bool deliverNotifications = false;
    /// Set when there is nothing left to do but leave.
    std::optional<int> exitCode;
};

}  // namespace sf
