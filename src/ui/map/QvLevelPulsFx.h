#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Image;

/// Two rings that pulse around the level to play next.
class QvLevelPulsFx : public Component {
public:
    /// The inner and the outer ring.
    Handle<Node> glow1, glow2;
    Handle<Image> glow1Image, glow2Image;
    /// How much each ring grows; the outer one starts where the inner one ends.
    float glow1Expand = 1, glow2Expand = 1;
    /// One pulse lasts one and a half times this.
    float animationDuration = 1;
    Rgba fadeInColor, fadeOutColor;

    Vec2 glow1StartScale, glow1EndScale, glow2StartScale, glow2EndScale;
    bool animRunning = false;
    bool firstRun = true;
    RoutineHandle glow1PulseCr;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the pulse from its beginning.
    void BeginAnim();

private:
    void ResetRings();
    Routine PulseInnerRing();
    Routine PulseOuterRing();
};

}  // namespace sf
