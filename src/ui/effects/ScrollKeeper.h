#pragma once

#include "platform/scene/Component.h"

namespace sf {

class ScrollView;

/// Keeps the scroll view on its node still for a moment after it is shown.
class ScrollKeeper : public Component {
public:
    Handle<ScrollView> scroller;

    void OnEnable() override;

private:
    Routine KeepStill();
};

}  // namespace sf
