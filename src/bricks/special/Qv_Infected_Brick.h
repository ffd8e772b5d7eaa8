#pragma once

#include <string_view>
#include <vector>

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// The infection: it rides on a numbered brick, takes its hits and spreads to a neighbour after every turn.
class Qv_Infected_Brick : public SpecialBrick {
public:
    Qv_Infected_Brick();

    Handle<Animator> infectionBrick, infectionTriangle;
    /// Played when it is cured; and toward the brick that it spreads to.
    Handle<ParticleEffect> particle, infectonParticle;
    /// Active: from its first frame until it is cured.
    bool divided = false;
    /// The directions open to this turn's spread: "up", "down", "left" and "right".
    std::vector<std::string_view> neighboard;

    /// Takes the host's shape.
    void Cover(const QvBrick& host);
    void MoveInfectionDown() { ++gridX; }
    /// Starts this turn's spread.
    void InfectionEffect();

    void OnStart() override;

private:
    bool CountsAsLive() const override { return false; }
    void Die() override;
    void CoverTriangle(float degrees);
    Routine WaitForMultiplication();
    Routine Multiplication(Cell target);
};

}  // namespace sf
