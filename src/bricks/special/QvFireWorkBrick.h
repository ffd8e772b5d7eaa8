#pragma once

#include <vector>

#include "bricks/special/RandomTargetBrick.h"

namespace sf {

/// Sends a rocket to each of three random numbered bricks.
class QvFireWorkBrick : public RandomTargetBrick {
public:
    /// At rest a rocket points this many degrees clockwise from straight up.
    static constexpr float kRocketLean = 50;

    struct Rocket {
        Handle<Node> rocketObject;
        Handle<ParticleEffect> particles;
    };

    QvFireWorkBrick();

    /// One for each target.
    std::vector<Rocket> rockets;
    /// The rockets in their crate, until they leave.
    Handle<Node> iconRocket;
    /// The seconds that a rocket flies.
    float launchSpeed = 1;
    /// Their flight is over.
    bool rocketsLaunched = false;

private:
    void Die() override;
    void LetGo() override { Reserve(shootBricks, false); }
    Routine DestroyTransformFx();
    Routine StartFirework();
    Routine LaunchRocket(Rocket rocket, Handle<QvBrick> target);
    static void RotateTowardsObject(Node& rotated, const Node& target);
};

}  // namespace sf
