#pragma once

#include <string>

namespace sf {

enum class MinigameType { Balls100, HideNSeek, Snake, Golf, Coin, Arcanoid };

/// The member's own name, which stored keys and analytics events are made of.
std::string MinigameName(MinigameType type);

}  // namespace sf
