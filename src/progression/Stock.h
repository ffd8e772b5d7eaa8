#pragma once

// Shorthands that the progression features share.

namespace sf {

constexpr int kMostStarsPerLevel = 3;

/// What rewards and purchases add to.
enum class Stock { Coins, Keys, DecreaseBoosters, PlusBallBoosters, ColumnBoosters, LastRowBoosters };

/// Adds to a count, which stops at zero and at the largest that can be stored; the caller saves.
void AddTo(Stock stock, long long amount);

/// The number of the regular level that the player is to win next.
int NextLevelNumber();

}  // namespace sf
