#pragma once

#include <array>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace sf {

/// Builds the pause button, the tutorial and both dialogs. Gives the finish dialog's picture of the opponent.
Image& BuildDuelInterface(Node& root);

/// A row of three captioned numbers: wins, losses and ties.
std::array<Handle<Label>, 3> AddDuelTotals(Node& parent, Vec2 at, float width);

}  // namespace sf
