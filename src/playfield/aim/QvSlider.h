#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// The state of the aiming slider, which the aim and the recall keep at rest.
class QvSlider : public Component {
public:
    bool mouseIsDown = false;
    bool coroutineStarted = false;
};

}  // namespace sf
