#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Swallows three random numbered bricks.
class Qv_Black_hole : public SpecialBrick {
public:
    Qv_Black_hole();

    Handle<Animator> blackHole;
    BrickList shootBricks;
    RoutineHandle holeCrt;

    void FindBricks();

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
