#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// Grows a window's content in, each time the window is shown.
class PropGetterAnim : public Component {
public:
    Handle<Node> scaleObject;

    void OnEnable() override { Restart(scalePropCrt, GrowIn()); }

private:
    Routine GrowIn();

    RoutineHandle scalePropCrt;
};

}  // namespace sf
