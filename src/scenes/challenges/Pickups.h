#pragma once

#include <string>

#include "challenges/coins/MGCoinsCoin.h"

namespace sf {

enum class PickupKind { Coin, Heart };

/// Adds a pickup for balls to pass through. One with an id can be taken only once ever.
MGCoinsCoin& AddPickup(Node& parent, Vec2 position, PickupKind kind, std::string onceEverId = {});

}  // namespace sf
