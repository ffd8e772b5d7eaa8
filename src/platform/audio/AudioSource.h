#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace sf {

/// Plays one-shot sounds, and holds one clip that it loops, as music is.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip held = {}) : clip(held) {}

    AudioClip clip;
    /// From 0 to 1; it scales the one-shot sounds too.
    float volume = 1;

    /// Plays a clip once, over whatever plays already.
    void PlayOneShot(AudioClip sound, float level = 1);

    /// Goes on after a pause; otherwise starts the held clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }

    void OnAnimate() override;
    void OnPause(bool paused) override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void SteerChannel();

    State state_ = State::Stopped;
    bool inBackground_ = false;
    std::optional<int> channel_;
};

}  // namespace sf
