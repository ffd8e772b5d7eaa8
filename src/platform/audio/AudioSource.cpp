/*
 * Keeps the wanted state of a looping clip apart from the mixer channel that plays it. Play only
 * sets the state; OnAnimate claims a channel and keeps it in step.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace sf {

void AudioSource::PlayOneShot(AudioClip sound, float level) {
    if (sound) AudioDevice::Get().PlayOnce(sound, volume * level);
}

void AudioSource::Play() {
    // A playing clip starts over on a new channel, while a paused one keeps its channel and goes
    // on from there.
    if (state_ == State::Playing) Stop();
    if (clip) state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
    SteerChannel();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    // A channel can only have come from a mixer, so the mixer is not null here.
    if (channel_) AudioDevice::Get().mixer()->Halt(*channel_);
    channel_.reset();
}

void AudioSource::OnAnimate() {
    // Asked again every frame, because a tune may still be in the making just after the start.
    Mixer* mixer = AudioDevice::Get().mixer();
    if (mixer && IsPlaying() && !channel_) channel_ = mixer->Loop(clip, volume);
    SteerChannel();
}

void AudioSource::OnPause(bool paused) {
    inBackground_ = paused;
    SteerChannel();
}

void AudioSource::SteerChannel() {
    if (channel_) AudioDevice::Get().mixer()->Steer(*channel_, volume, !IsPlaying() || inBackground_);
}

}  // namespace sf
