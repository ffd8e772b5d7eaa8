#pragma once

#include "bricks/special/RowRunner.h"

namespace sf {

/// Eats its way along the side of its row that it faces.
class QvMonsterBrick : public RowRunner {
public:
    QvMonsterBrick();

    Handle<Animator> monster;
    /// Its reach in units, and its speed in units a real second.
    float distanceDestroy = 0;
    float moveSpeed = 1;
    RoutineHandle monsterMove;
    /// Its run keeps the turn from ending.
    const bool& monsterRunning = holdsTurn_;

    void ObjectDestroy();
    /// The farthest target that way, or the monster itself.
    Node& FindLeftObject() const { return Farthest(-1); }
    Node& FindRightObject() const { return Farthest(1); }
    /// Eats the targets within its reach.
    void CheckDistanceDestroyBrick();

private:
    void Die() override { ObjectDestroy(); }
    Node& Farthest(float way) const;
    Routine MonsterAnimation();
};

}  // namespace sf
