#pragma once

#include <string>
#include <vector>

#include "bricks/GridObject.h"

namespace sf {

class Body;

/// One of a pair: a ball that enters an entry portal leaves its twin in the same direction.
class QvPortalBrick : public Component {
public:
    static constexpr std::string_view kTag = "portal";

    /// Twins share it.
    std::string teleportCode;
    Handle<QvPortalBrick> portalPair;
    /// Balls that the twin has just sent here.
    std::vector<Handle<Node>> recentPasses;
    /// The velocity of the last ball that entered.
    Vec2 velocityKeep;
    /// Touched by a ball: the turn end removes it.
    bool isUsed = false;

    /// Enabled only on an entry.
    Handle<Collider> colider;
    Handle<Node> rotateObject, inPortal, outPortal;
    Handle<ParticleEffect> passParticle;

    /// Pairs it with the last other portal of its code.
    void FindAnotherPortal();
    /// Removes the twin.
    void DestroyPortal();
    void DestroyIfUsed();

    void OnEnable() override;
    void OnDisable() override { recentPasses.clear(); }
    void OnTrigger(Collider& other) override;
    void OnDestroy() override { DestroyPortal(); }

private:
    Routine Waver();
    Routine TransportToAnother(Handle<Node> ball, Vec2 velocity, Handle<Body> body);
    Routine RemoveFromList(Handle<Node> ball);

    /// One entry for every pass.
    std::vector<Handle<Node>> carried_;
};

}  // namespace sf
