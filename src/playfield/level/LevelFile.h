#pragma once

#include <stdexcept>
#include <string_view>

#include "playfield/level/QvLevel.h"

namespace sf {

/// Fields are square, and this many cells wide.
inline constexpr int kNarrowestField = 6;
inline constexpr int kStandardField = 9;
inline constexpr int kWidestField = 11;

/// A level that cannot be played. The text names the file and, where there is one, the row and the column.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads, checks and normalises a level written as assets/Levels/README.md describes. `name` stands for the file in
/// errors. Throws LevelError.
QvLevel ParseLevel(std::string_view text, std::string_view name);

/// Reads the level file of a resource such as "Levels/Regular/Level7". Throws LevelError.
QvLevel LoadLevel(std::string_view resource);

}  // namespace sf
