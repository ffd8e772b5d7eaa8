#pragma once

#include "playfield/level/QvLevel.h"

namespace sf {

struct QvResourceHelper {
    /// What a day of the calendar or a lucky-time box holds.
    struct Resources {
        /// Coins, under the name that the profile gives them.
        int heartsAmt = 0;
        int decreaseBoosterAmt = 0;
        int lastRowBoosterAmt = 0;
        int plusBallBoosterAmt = 0;
        int columnBoosterAmt = 0;
        bool gives1HelpProp = false;
        QvLevel::brickTypes HelpPropType{};
        bool give1RandomBooster = false;

        /// Adds everything to the player's stock; the caller saves.
        void Grant(int times = 1) const;
    };
};

}  // namespace sf
