#pragma once

#include <vector>

#include "challenges/grid/GridBrick.h"
#include "challenges/grid/SlotGrid.h"
#include "challenges/shooter/ShooterGame.h"

namespace sf {

class MGHBGrid;

/// The bricks show, blink and hide; one volley has to find them.
class MGHBController : public Minigame<MGHBController, MinigameType::HideNSeek, ShooterGame> {
public:
    Handle<MGHBGrid> grid;
    /// The hints while the bricks show, and when shooting starts.
    Handle<Node> TutText1;
    Handle<Node> TutText2;
    bool endTriggered = false;

    void BrickDestroyed();
    void ShowTut1();
    void ShowTut2();
    void EndRoundHandle() override;
    /// Reveals the bricks that were missed, and ends a moment later.
    void GameOver() override;

    void OnStart() override;
};

class MGHBBrick : public GridBrick {
public:
    static inline Event<> _brickDestroyed;

    float fadeDuration = 0.1f;
    bool hidden = false;

    void GetHit() override;
    /// A hidden brick is not solid either, or the aim line would give it away.
    Routine HideBrick();
    Routine ShowBrick();
    /// Ends hidden.
    Routine BlinckBrick();
    void EnableCollider();

    void OnStart() override;

private:
    Routine Fade(float from, float to);
    Routine Break();
};

class MGHBGrid : public BrickGrid {
public:
    static inline Handle<MGHBGrid> Instance;

    Handle<MGHBController> controller;
    std::vector<Handle<MGHBBrick>> generatedBricks;

    void ShotsFired();
    void ShowAllBricks();

    void OnCreate() override;
    void OnStart() override { StartRoutine(SetUp()); }

private:
    void PlaceBricks();
    Routine SetUp();
};

}  // namespace sf
