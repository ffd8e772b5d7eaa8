#pragma once

#include "bricks/GridObject.h"

namespace sf {

/// A barrier on one side of a numbered brick. Only fire and ice act through it.
class QvBrickProtection : public Component {
public:
    Handle<QvBrick> protectedBrick;
    Handle<Node> glow;
    Handle<ParticleEffect> particle;
    RoutineHandle glowOn;

    void OnContact(const Contact& contact) override;
    void OnEnable() override { glow->Hide(); }
};

}  // namespace sf
