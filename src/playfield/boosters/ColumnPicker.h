#pragma once

#include "platform/widgets/Controls.h"

namespace sf {

/// Lies over the screen while the column booster waits, and tells it what the player tapped.
class ColumnPicker : public PointerTarget {
public:
    void OnPointerUp(Vec2 point) override;
};

}  // namespace sf
