#pragma once

#include "bricks/special/RowRunner.h"

namespace sf {

/// Burns the side of its row that it faces with a beam from its eye.
class Qv_Bricklop : public RowRunner {
public:
    Qv_Bricklop();

    Handle<Animator> bricklop;

    void ObjectDestroy();

private:
    void Die() override { ObjectDestroy(); }
    void Sweep();
    Routine BrickloEffect();
};

}  // namespace sf
