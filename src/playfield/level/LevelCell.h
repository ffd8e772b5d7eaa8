#pragma once

#include <string_view>

#include "playfield/level/QvLevel.h"

namespace sf {

/// Reads one cell of a level file, such as "12", "◤8[T]" or "B+20". Throws LevelError with what is wrong with it.
QvLevel::GameGridSlot ParseLevelCell(std::string_view text);

}  // namespace sf
