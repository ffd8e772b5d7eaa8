#pragma once

#include <optional>

#include "platform/render/Sprite.h"

namespace sf {

/// What a quest or an achievement pays. The flags choose what is shown; a claim adds every amount.
struct QuestReward {
    struct Display {
        Sprite icon;
        int amount = 0;
    };

    bool coins = false;
    int coinsValue = 0;
    Sprite coinIncon;

    bool lifes = false;
    int lifesValue = 0;
    Sprite lifesIcon;

    bool addBallBooster = false;
    int addBallBoosterValue = 0;
    Sprite addBallBoosterIcon;

    /// An hour of one random prop at each level start; the value is only shown.
    bool porops1h = false;
    int porops1hValue = 0;
    Sprite porops1hIcon;

    /// Last-row boosters.
    bool UFO = false;
    int UFOValue = 0;
    Sprite UFOIcon;

    /// The first kind whose flag is set.
    std::optional<Display> Shown() const;
    /// Adds the coins, boosters and lives, but not the timed prop.
    void PayAmounts() const;
};

}  // namespace sf
