#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Animator;

/// Every couple of seconds, sets the trigger "again" on one of its animators.
class QvAnimationPicker : public Component {
public:
    std::vector<Handle<Animator>> itemAnimatos;
    /// Drawn anew each time it is enabled.
    float waitTime = 0;
    bool started = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PickForever();

    RoutineHandle crt;
};

}  // namespace sf
