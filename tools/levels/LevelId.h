#pragma once

#include <string>
#include <vector>

namespace sf {

/// One of the game's levels.
struct LevelId {
    bool event = false;
    /// From 1.
    int number = 1;

    /// The map's levels in order, then the event's.
    static std::vector<LevelId> All();

    /// "27", or "E3" for the event's.
    std::string Name() const;
    /// What `LoadLevel` takes.
    std::string Resource() const;

    bool operator==(const LevelId&) const = default;
};

}  // namespace sf
