/*
 * Holds one music source across scenes and changes it through routines. After the fade-out the
 * clip itself marks the music as over, which is why PlayWait compares it with shatterfieldTheme.
 */
#include "ui/sound/QvAudioController.h"

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsBetweenThemes = 0.5f;

}  // namespace

void QvAudioController::OnCreate() {
    Log("haha");
    if (Instance) return Destroy(node());
    Instance = this;
    Scenes::KeepAcrossScenes(node());
}

Routine QvAudioController::VolumeDownMusic() {
    co_await Tween(kFadeSeconds, [this](float t) { audioSource->volume = 1 - t; });
    audioSource->Stop();
    audioSource->clip = shatterfieldTheme;
    // The fade has left the volume at 0, and a later Play would be silent without this.
    audioSource->volume = 1;
}

void QvAudioController::VolumeDown() {
    StartRoutine(VolumeDownMusic());
}

void QvAudioController::PlayWait() {
    if (audioSource->clip != shatterfieldTheme) StartRoutine(PlayAfterChange());
}

Routine QvAudioController::PlayAfterChange() {
    co_await While([this] { return musicChanging; });
    audioSource->Stop();
    audioSource->Play();
}

// Nothing overlaps here: the old clip stops, half a second of silence follows, and next starts if
// playNow is set.
Routine QvAudioController::MusicCrossFade(AudioClip next, bool playNow) {
    co_await While([this] { return musicChanging; });
    musicChanging = true;
    audioSource->Stop();
    audioSource->volume = 1;
    audioSource->clip = next;
    musicChanging = false;

    co_await Seconds(kSecondsBetweenThemes);
    if (playNow) audioSource->Play();
}

}  // namespace sf
