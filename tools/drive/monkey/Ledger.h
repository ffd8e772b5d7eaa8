#pragma once

#include <map>
#include <string>

namespace sf {

/// Watches what the player has, from one run of the game to the next.
class Ledger {
public:
    /// Throws a `DriveError` when a balance is negative, something earned is gone, or a quit has cost anything.
    void Check();
    /// The next run must start with all that the player has now.
    void NoteQuit();

private:
    using Amounts = std::map<std::string, int>;

    Amounts earned_;
    Amounts balancesAtQuit_;
};

}  // namespace sf
