#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Leaps onto a random numbered brick and flattens it and its eight neighbours.
class Qv_Jumper_brick : public SpecialBrick {
public:
    Qv_Jumper_brick();

    Handle<Animator> jupmerBrick, mainJumperAnim;
    Handle<ParticleEffect> particles;
    /// Marks the landing place during the leap.
    Handle<Node> targetMark;

    Handle<QvBrick> jumpDestination;
    Vec2 jumpDestinationPosition;
    /// The search has finished.
    bool brickIsFound = false;
    /// A landing place was found; its cell is then in `gridX` and `gridY`.
    bool finalDecision = false;
    BrickList affectBricksBox;
    SpecialBrickList affectSpecialBricksBox;
    RoutineHandle jumperCrt;

    void FindJumpDestination();
    /// Collects the bricks on and around the landing place.
    void AddsBricksToList();
    void ClearBricksFromLists();

private:
    void Die() override;
    void LetGo() override;
    void AimAt(Cell landing);
    Routine JumpAndDestory();
    Routine Leap();
};

}  // namespace sf
