#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "ui/sound/QvAudioData.h"

namespace sf {

class AudioSource;

/// The run-long holder of the sound and music switches, their icons and the shared clips.
class QvSettingsInfo : public Component {
public:
    static inline Handle<QvSettingsInfo> Instance;

    /// One entry for each place where a switch shows; a window that goes with its scene may leave absent ones.
    std::vector<Handle<Node>> soundIconsOn, soundIconsOff, musicIconsOn, musicIconsOff;
    Handle<AudioSource> mainAudioSource;
    QvAudioData audioData;

    void ToggleSound();
    void ToogleMusic();
    /// Shows both switches as the profile has them, and starts the music if it is on.
    void SetSoundSettings();
    void TurnOnSoundIcons();
    void TurnOnMusicIcons();

    void OnCreate() override;
};

}  // namespace sf
