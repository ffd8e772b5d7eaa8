#pragma once

#include "bricks/special/SpecialBrick.h"

namespace sf {

/// Sends a rocket to each of three random numbered bricks.
class QvFireWorkBrick : public SpecialBrick {
public:
    struct Rocket {
        Handle<Node> rocketObject;
        Handle<ParticleEffect> particles;
    };

    QvFireWorkBrick();

    BrickList shootBricks;
    /// One for each target.
    std::vector<Rocket> rockets;
    Handle<Node> iconRocket;
    /// The seconds that a rocket flies.
    float launchSpeed = 1;

    void FindBricks();

private:
    void Die() override;
    void LetGo() override { Reserve(shootBricks, false); }
    Routine DestroyTransformFx();
    Routine StartFirework();
    Routine LaunchRocket(Rocket rocket, Handle<QvBrick> target);
    static void RotateTowardsObject(Node& rotated, const Node& target);
};

}  // namespace sf
