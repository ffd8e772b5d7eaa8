/*
 * Gives controls a single player for their sounds: the named methods and PlayOnDelay all end in
 * the private Play, with one source and one volume.
 */
#pragma once

#include "platform/scene/Component.h"
#include "ui/sound/QvAudioData.h"

namespace sf {

class AudioSource;

/// The sounds of controls. They play whatever the sound switch says.
class QvUIAudioEffects : public Component {
public:
    static inline Handle<QvUIAudioEffects> ASInstance;

    Handle<AudioSource> audioSource;
    // A set of its own, apart from the one in QvSettingsInfo.
    QvAudioData audioData;
    float volume = 1;

    void PlayClick() { Play(audioData.click); }
    void PlayFail() { Play(audioData.fail); }
    void PlayUpgradeSuccess() { Play(audioData.upgradeSuccesss); }
    void PlayMenuSwoosh() { Play(audioData.menuSwoosh); }
    Routine PlayOnDelay(float time, AudioClip clip);

    void OnCreate() override;

private:
    void Play(AudioClip clip);
};

}  // namespace sf
