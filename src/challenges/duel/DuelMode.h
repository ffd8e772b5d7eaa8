#pragma once

namespace sf {

/// The values of `QvGameManager::pongMode`.
constexpr int kDuelVsComputer = 1;
constexpr int kDuelVsFriend = 2;

/// A duel for which no mode was chosen is against the computer.
bool DuelIsVsFriend();

/// The stored settings that count finished matches.
namespace DuelKey {
constexpr const char* kWins = "player1SumWins";
constexpr const char* kLosses = "player1SumLosses";
constexpr const char* kTies = "player1SumTie";
constexpr const char* kVsFriend = "alreadyPlayedVsFriend";
}  // namespace DuelKey

}  // namespace sf
