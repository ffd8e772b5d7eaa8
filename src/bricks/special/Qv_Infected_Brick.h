#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// The infection: it rides on a numbered brick, takes its hits and spreads to a neighbour after every turn.
class Qv_Infected_Brick : public SpecialBrick {
public:
    Qv_Infected_Brick();

    Handle<Animator> infectionBrick, infectionTriangle;
    Handle<ParticleEffect> particle, infectonParticle;
    /// Active: from its first frame until it is cured.
    bool divided = false;
    /// The neighbours open to this turn's spread.
    cells::List neighboard;

    /// Takes the host's shape and fades in.
    void Cover(const QvBrick& host);
    void MoveInfectionDown() { ++gridX; }
    void InfectionEffect();

    void OnStart() override;

private:
    bool CountsAsLive() const override { return false; }
    void Die() override;
    Routine FadeInInfection();
    Routine Multiplication(Cell target);
};

}  // namespace sf
