#pragma once

#include "platform/scene/Component.h"

namespace sf {

class SpecialBrick;

/// The hit front: how others hit a special brick without knowing its kind.
class QvHitCatcher : public Component {
public:
    Handle<SpecialBrick> client;
    /// The brick behind it is dead.
    bool clientDone = false;

    void GetHit();
    /// Kills any live brick.
    void SetToOneAndHit();
    /// Halves the count, never to the death.
    void SplitValueAndHit();
    void SetIce();
    void SetFire() {}
};

}  // namespace sf
