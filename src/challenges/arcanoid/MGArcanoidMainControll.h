#pragma once

#include "challenges/framework/Minigame.h"

namespace sf {

/// Arcanoid: one ball and one paddle. The game ends when the ball is lost or the last breakable brick is gone.
class MGArcanoidMainControll : public Minigame<MGArcanoidMainControll, MinigameType::Arcanoid> {
public:
    Handle<Label> levelText;
    Handle<Label> highScore;
    /// The breakable bricks still standing; each counts itself in.
    int bricksAmount = 0;

    void BrickDestroyed();
    void CoinCollected();
    void HeartCollected();
    void UpdateScore(int) {}

    void OnStart() override;
};

}  // namespace sf
