/*
 * Names are indexed by enumerator value, so both lists must keep the same order.
 */
#include "challenges/framework/MinigameType.h"

#include <array>

namespace sf {

std::string MinigameName(MinigameType type) {
    constexpr std::array kNames{"Balls100", "HideNSeek", "Snake", "Golf", "Coin", "Arcanoid"};
    return kNames.at(static_cast<int>(type));
}

}  // namespace sf
