#pragma once

#include <functional>

#include "platform/core/Random.h"

namespace sf {

/// Chooses the aim for the field as it stands, in degrees counter-clockwise from straight up.
using Player = std::function<float()>;

/// Compares aims across the whole range by casting. The seed decides exactly which it tries.
Player CarefulPlayer(std::uint64_t seed = 1);
/// Compares a few aims drawn at random, as a player in a hurry would.
Player HastyPlayer(std::uint64_t seed = 1);
/// Sees only the bricks and the aim line as the game draws it, picks by rules that a person could follow, and aims
/// about a degree off.
Player LookerPlayer(std::uint64_t seed = 1);
Player RandomPlayer(std::uint64_t seed = 1);

}  // namespace sf
