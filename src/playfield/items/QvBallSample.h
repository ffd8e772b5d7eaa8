#pragma once

#include "platform/scene/Node.h"

namespace sf {

class Body;

/// Tilts a ball that bounces nearly level downward, so that it cannot cross the field for ever.
class QvBallSample : public Component {
public:
    Handle<Body> rigidbody;
    /// The direction of the last nudge.
    Vec2 dir;

    void OnContact(const Contact& contact) override;
};

}  // namespace sf
