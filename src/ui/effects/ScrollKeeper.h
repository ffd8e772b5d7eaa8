#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// Keeps the scroll view on its node still for a moment after it is shown.
class ScrollKeeper : public Component {
public:
    void OnEnable() override;
};

}  // namespace sf
