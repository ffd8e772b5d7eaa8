#pragma once

#include "bricks/special/RandomTargetBrick.h"

namespace sf {

/// Swallows three random numbered bricks.
class Qv_Black_hole : public RandomTargetBrick {
public:
    Qv_Black_hole();

    Handle<Animator> blackHole;
    RoutineHandle holeCrt;
    /// The grab has finished; and so has the pull.
    bool move = false;
    bool done = false;

    void OnStart() override;

private:
    void Die() override;
    void LetGo() override;
    Routine DestroyTransformFx();
    Routine BlackHoleEffect();
    Routine GrabBricks(Handle<QvBrick> brick);
    Routine MoveBricks(Handle<QvBrick> brick);
};

}  // namespace sf
