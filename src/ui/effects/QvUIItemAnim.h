#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// Makes its node breathe, on real time.
class QvUIItemAnim : public Component {
public:
    explicit QvUIItemAnim(float halfBreathSeconds = 0.8f) : speed(halfBreathSeconds) {}

    /// Seconds from small to large.
    float speed;
    Handle<Node> itemObject;
    Vec2 smallSize, largeSize, startSize;

    /// Ends the breathing at the size that the node has now.
    void StopWaver();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSizes();
    Routine Waver();

    RoutineHandle waveCr;
};

}  // namespace sf
