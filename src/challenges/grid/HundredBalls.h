#pragma once

#include "challenges/grid/GridBrick.h"
#include "challenges/grid/SlotGrid.h"
#include "challenges/shooter/ShooterGame.h"

namespace sf {

/// One volley into a field of numbered bricks; each broken brick scores.
class MG100BallsController : public Minigame<MG100BallsController, MinigameType::Balls100, ShooterGame> {
public:
    void BrickDestroyed() { AddPoint(); }

    void OnStart() override;
};

class MG100BallsGrid : public BrickGrid {
public:
    static inline Handle<MG100BallsGrid> Instance;

    void OnCreate() override;
    void OnStart() override;
};

class MG100Brick : public GridBrick {
public:
    static inline Event<> _brickDestroyed;

    /// What shakes; the collider stays, so that no gap opens between bricks.
    Handle<Node> look;

    void GetHit() override;

    void OnStart() override { ShowVariant(VariantForCount()); }

private:
    Routine Break();

    RoutineHandle shaking_;
};

}  // namespace sf
