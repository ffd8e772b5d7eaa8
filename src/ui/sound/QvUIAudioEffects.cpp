/*
 * Plays clips at the component's own volume, at once or after a delay; a second component destroys
 * its node and the first stays.
 */
#include "ui/sound/QvUIAudioEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace sf {

void QvUIAudioEffects::OnCreate() {
    if (ASInstance) return Destroy(node());
    ASInstance = this;
}

Routine QvUIAudioEffects::PlayOnDelay(float time, AudioClip clip) {
    co_await Seconds(time);
    Play(clip);
}

void QvUIAudioEffects::Play(AudioClip clip) {
    audioSource->PlayOneShot(clip, volume);
}

}  // namespace sf
