#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace sf {

class Label;

/// Pops an amount up on the screen. The game reports its gains here, but none of them is shown at present.
class QvScreenEffects : public Component {
public:
    static inline Handle<QvScreenEffects> Instance;

    struct EffectObject {
        Handle<Node> effectGameObject;
        Handle<Label> text;
        AudioClip audioFx;
    };

    EffectObject heartEffects, starsEffects;
    Handle<AudioSource> audioSource;

    void ShowMoney(float) {}
    void ShowHearts(float) {}
    void ShowStars(float) {}
    Routine ScaleShow(EffectObject effect, float amount);

    void OnCreate() override {
        if (!Instance) Instance = *this;
    }
};

}  // namespace sf
