#pragma once

#include <string>
#include <vector>

#include "bricks/GridObject.h"

namespace sf {

/// One of a pair: a ball that enters an entry portal leaves its twin in the same direction.
class QvPortalBrick : public Component {
public:
    static constexpr std::string_view kTag = "portal";

    std::string teleportCode;
    Handle<QvPortalBrick> portalPair;
    /// Balls that the twin has just sent here.
    std::vector<Handle<Node>> recentPasses;
    bool isUsed = false;

    /// Enabled only on an entry.
    Handle<Collider> colider;
    Handle<Node> rotateObject, inPortal, outPortal;
    Handle<ParticleEffect> passParticle;

    void FindAnotherPortal();
    /// Removes the twin.
    void DestroyPortal();
    void DestroyIfUsed();

    void OnEnable() override;
    void OnDisable() override { recentPasses.clear(); }
    void OnTrigger(Collider& other) override;
    void OnDestroy() override { DestroyPortal(); }

private:
    void TransportToAnother(Node& ball);
    Routine RemoveFromList(Handle<Node> ball);

    /// One entry for every pass.
    std::vector<Handle<Node>> carried_;
};

}  // namespace sf
