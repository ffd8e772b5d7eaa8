#pragma once

#include <vector>

#include "challenges/shooter/ShooterGame.h"
#include "platform/scene/Node.h"

namespace sf {

/// One volley into a field of coins and bumpers; the player keeps the coins that it touches.
class MGCoinsController : public Minigame<MGCoinsController, MinigameType::Coin, ShooterGame> {
public:
    bool gridReady = false;

    void CoinCollected() { AddPoint(); }
    void GridReady() { gridReady = true; }
    void CoinOver() { GameOver(); }
    void EndRoundHandle() override { GameOver(); }
    void GameOver() override;

    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
};

class MGCoinsGrid : public Component {
public:
    Handle<MGCoinsController> controller;
    std::vector<Template> Levels;
    Handle<Node> LevelContainer;

    /// Lays one of the layouts, drawn at random.
    void GenerateLevel();

    void OnStart() override { GenerateLevel(); }
};

/// A bumper.
class MGCoinsBrick : public Component {
public:
    Handle<Node> glow;

    void GetHit();

    void OnContact(const Contact& contact) override;

private:
    RoutineHandle glowing_;
};

/// Holds the spark that bumpers leave where a ball touches them.
class MGTouchSpark : public Component {
public:
    static inline Handle<MGTouchSpark> Instance;

    Template sparkTemplate;

    void OnCreate() override;
};

}  // namespace sf
