#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sf {

/// The sound card. It makes its clips on a thread of its own, shortest first, so that no frame waits for one; a clip
/// that is not ready yet does not play.
class Mixer {
public:
    /// Null when there is no usable sound device.
    static std::unique_ptr<Mixer> Open(std::vector<AudioClip> clips);
    ~Mixer();

    void PlayOnce(AudioClip clip, float volume);
    /// Loops a clip until it is halted; gives its channel, or nothing when it could not start.
    std::optional<int> Loop(AudioClip clip, float volume);
    void Steer(int channel, float volume, bool paused);
    void Halt(int channel);

private:
    struct Parts;

    explicit Mixer(std::vector<AudioClip> clips);
    std::optional<int> Start(AudioClip clip, float volume, int repeats);

    std::unique_ptr<Parts> parts_;
};

}  // namespace sf
