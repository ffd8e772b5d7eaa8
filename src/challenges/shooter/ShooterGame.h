#pragma once

#include "challenges/framework/Minigame.h"

namespace sf {

class AimingScript;

/// A challenge played with the shooter.
class ShooterGame : public MinigameBase {
public:
    Handle<AimingScript> mainScript;

    /// The end of a game's only volley.
    virtual void EndRoundHandle();

protected:
    /// Makes the end of the first volley, landed or called back, the end of the game.
    void EndWithVolley();
    void StartShooting();
    void StopShooting();
};

}  // namespace sf
