#pragma once

#include "bricks/GridObject.h"

namespace sf {

/// The metal booster's block, which balls never break.
class QvMetalBrick : public Component {
public:
    static constexpr std::string_view kTag = "wall";

    /// Played on contact; and by the booster, when it lays the block.
    Handle<ParticleEffect> metalParticle;
    Handle<ParticleEffect> metalParticle2;
    RoutineHandle metalParticleEffec;

    void OnContact(const Contact& contact) override;

private:
    void Ring();
    Routine ParticelEffect();
};

}  // namespace sf
