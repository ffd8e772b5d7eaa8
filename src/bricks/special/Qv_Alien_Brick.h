#pragma once

#include <vector>

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Copies itself into the free cells beside it after every turn.
class Qv_Alien_Brick : public SpecialBrick {
public:
    Qv_Alien_Brick();

    Handle<Animator> alienBrick;
    Handle<Animator> tentacle_up, tentacle_down, tentacle_left, tentacle_right;
    Handle<Collider>& coll = collider;
    /// Played at its death.
    Handle<ParticleEffect> particle;
    /// It may multiply at the coming turn end.
    bool divided = false;
    RoutineHandle alienCrt;

    void MoveAlienDown() { ++gridX; }
    /// Starts this turn's multiplication.
    void AlienEffect();

    void OnStart() override;
    void OnEnable() override;

private:
    void Die() override;
    void LetGo() override;
    Routine WaitForAnimation();
    Routine Multiplication(Handle<Animator> tentacle, Cell target);
    void PlaceCopy(Cell target);
    Routine Grow();
    void ComeOfAge();
    void Rest();
    Routine ObjectDestroy();

    std::vector<Handle<Node>> reservedSlots_;
};

}  // namespace sf
