#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace sf {

class Mixer;

/// The run's sound output; it must outlive every `AudioSource`. Without a sound card the game is simply silent.
class AudioDevice {
public:
    /// A silent device opens nothing and synthesises nothing.
    explicit AudioDevice(bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice& Get();

    /// Once a frame.
    void Update(float realSeconds);
    void PlayOnce(AudioClip clip, float volume);

    /// How often a clip has been played as a one-shot in this run, audibly or not.
    int PlayCount(AudioClip clip) const;
    /// Null while silent.
    Mixer* mixer() const { return mixer_.get(); }

private:
    struct Plays {
        int count = 0;
        double nextAudibleAt = 0;
    };

    std::unique_ptr<Mixer> mixer_;
    std::map<std::string_view, Plays> plays_;
    double seconds_ = 0;
};

}  // namespace sf
