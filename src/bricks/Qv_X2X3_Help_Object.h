#pragma once

#include "bricks/GridObject.h"

namespace sf {

/// Stands for a double or triple brick in a further cell that it spans.
class Qv_X2X3_Help_Object : public Component {
public:
    Handle<QvBrick> mainBrick;

    void OnContact(const Contact& contact) override;
    void OnUpdate() override;
};

}  // namespace sf
