/*
 * Passes one-shot sounds to the mixer, thins out rapid repeats, and counts plays even when nothing
 * is heard. `current` makes the run's device reachable from everywhere while it exists.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace sf {
namespace {

// Copies of one clip that start closer together than this are heard as a single, harsher one.
constexpr double kSecondsBetweenRepeats = 0.03;

AudioDevice* current = nullptr;

}  // namespace

AudioDevice::AudioDevice(bool silent) : mixer_(silent ? nullptr : Mixer::Open(AudioClip::All())) {
    current = this;
}

AudioDevice::~AudioDevice() {
    current = nullptr;
}

AudioDevice& AudioDevice::Get() {
    if (!current) Fail("sound was asked for outside a run");
    return *current;
}

void AudioDevice::Update(float realSeconds) {
    seconds_ += realSeconds;
}

void AudioDevice::PlayOnce(AudioClip clip, float volume) {
    Plays& plays = plays_[clip.Name()];
    ++plays.count;
    // Plays at 0, 0.016 and 0.033 seconds sound at the first and third; the dropped one does not
    // push the next moment back. Time moves once a frame, so copies within a frame merge into one.
    if (!mixer_ || seconds_ < plays.nextAudibleAt) return;
    plays.nextAudibleAt = seconds_ + kSecondsBetweenRepeats;
    mixer_->PlayOnce(clip, volume);
}

int AudioDevice::PlayCount(AudioClip clip) const {
    const auto found = plays_.find(clip.Name());
    return found == plays_.end() ? 0 : found->second.count;
}

}  // namespace sf
