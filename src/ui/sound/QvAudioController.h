#pragma once

#include "platform/audio/AudioSource.h"

namespace sf {

/// The run-long music player. The menu tune fades out when play first starts.
class QvAudioController : public Component {
public:
    static inline Handle<QvAudioController> Instance;

    Handle<AudioSource> audioSource;
    /// What the source holds after the fade-out. It is never played, so it stands for silence.
    AudioClip shatterfieldTheme;
    bool musicChanging = false;

    /// Fades the music out over a second of game time.
    Routine VolumeDownMusic();
    void VolumeDown();
    /// Plays the music from its start, unless it has been faded out.
    void PlayWait();
    Routine MusicCrossFade(AudioClip next, bool playNow);

    /// Play has no themes of its own, so these leave the music as it is.
    void StartMainTheme(bool /*playNow*/) {}
    void StartBricksTheme(bool /*playNow*/) {}
    void StartMusic() {}

    void OnCreate() override;

private:
    Routine PlayAfterChange();
};

}  // namespace sf
