#pragma once

#include "platform/widgets/Image.h"

namespace sf {

/// Shows an animated picture of the world in the interface.
class UISpriteChanger : public Component {
public:
    Handle<Image> spriteRendererl;
    Handle<Image> imageSprite;
    /// May be absent.
    Handle<Image> maskSprite;

    void OnPhysicsStep() override {
        imageSprite->sprite = spriteRendererl->sprite;
        if (maskSprite) maskSprite->sprite = spriteRendererl->sprite;
    }
};

}  // namespace sf
