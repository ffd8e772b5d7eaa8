#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

class Image;

/// Shows the store's wares in turn on one icon.
class QvShopIconPulse : public Component {
public:
    static inline Handle<QvShopIconPulse> Instance;

    Handle<Image> shopIcon;
    std::vector<Sprite> shopIcons;
    Vec2 fullScale{1, 1};
    int iconCounter = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cycle();

    RoutineHandle cycle_;
};

}  // namespace sf
