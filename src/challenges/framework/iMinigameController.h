#pragma once

#include "challenges/framework/MinigameType.h"

namespace sf {

/// What the end panel knows of a challenge.
class iMinigameController {
public:
    virtual ~iMinigameController() = default;

    /// The points of this game.
    virtual int Score() const = 0;
    /// The reward points gathered in earlier games; for the coin challenge, the player's coins.
    virtual int LastScore() const = 0;
    virtual MinigameType Type() const = 0;
    virtual void GameOver() = 0;
};

}  // namespace sf
