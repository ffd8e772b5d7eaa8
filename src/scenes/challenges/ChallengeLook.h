#pragma once

#include <string>

#include "challenges/framework/MinigameType.h"
#include "scenes/kit/Palette.h"

namespace sf {

/// How a challenge presents itself, on its card and in its panels.
struct ChallengeLook {
    /// Names its picture and its card's control.
    std::string name;
    Colour colour;

    Sprite Picture() const { return "challenges/cards/" + name; }
};

inline ChallengeLook LookOf(MinigameType type) {
    // In the order of MinigameType.
    const ChallengeLook looks[] = {{"balls100", Colour::Blue}, {"hide", Colour::Yellow},  {"snake", Colour::Green},
                                   {"golf", Colour::Teal},     {"coins", Colour::Purple}, {"arcanoid", Colour::Red}};
    return looks[static_cast<int>(type)];
}

}  // namespace sf
