#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace sf {

class Data;

void BuildArcanoidScene(Node& root);

/// The levels of a layout file, checked. A level is rows of nine letters, from the top: `p g r y b` is a brick of
/// that colour, its capital one that takes two hits, `u` one guarded from below, `#` metal, `c` a coin, `h` a heart,
/// and `.` nothing.
std::vector<Template> ArcanoidLevels(const Data& layouts);

}  // namespace sf
