/*
 * Plays one-shot effects on one source, with clips from this component or from the set in
 * QvSettingsInfo, which must exist before a shared clip is asked for. Frequent sounds go through
 * PlayCapped, which raises their family's count and starts the countdown routine that lowers it
 * again. Both PlayCapped and PlaySound test the sound switch at the moment of the call.
 */
#include "ui/sound/QvShatterfieldSoundFx.h"

#include "platform/audio/AudioSource.h"
#include "profile/QvGameResources.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {
namespace {

using Fx = QvShatterfieldSoundFx;

constexpr float kEffectVolume = 0.8f;

bool SoundIsOn() {
    // Before the profile exists, the sound counts as off.
    return QvGameResources::Instance && QvGameResources::Instance->Sound();
}

const QvAudioData& Shared() {
    return QvSettingsInfo::Instance->audioData;
}

}  // namespace

void QvShatterfieldSoundFx::OnCreate() {
    if (!Instance) Instance = this;
}

// A member pointer lets a caller name a clip without holding an instance; with no instance the
// call does nothing.
void QvShatterfieldSoundFx::Play(AudioClip QvShatterfieldSoundFx::*clip) {
    if (Instance) Instance->PlaySound(*Instance.*clip);
}

void QvShatterfieldSoundFx::Play(AudioClip QvAudioData::*clip) {
    if (Instance) Instance->PlaySound(Shared().*clip);
}

void QvShatterfieldSoundFx::PlaySound(AudioClip clip) {
    if (SoundIsOn()) audioSource->PlayOneShot(clip, kEffectVolume);
}

void QvShatterfieldSoundFx::PlayEffectAfter(AudioClip clip, float delay) {
    if (SoundIsOn()) After(delay, [this, clip] { audioSource->PlayOneShot(clip); });
}

void QvShatterfieldSoundFx::PlayCapped(AudioClip clip, int& count, int cap, Release release) {
    // The count is tested before it goes up: with a cap of 3, calls that find 0 to 3 play, and the
    // last of them leaves 4, so the next is dropped until a place is freed. With the sound off the
    // call must end here too, or a silent effect would take up a place.
    if (count > cap || !SoundIsOn()) return;
    PlaySound(clip);
    ++count;
    StartRoutine((this->*release)());
}

Routine QvShatterfieldSoundFx::ReleaseAfter(AudioClip clip, int* count) {
    co_await Seconds(clip.Length());
    --*count;
}

void QvShatterfieldSoundFx::PlayPop() {
    PlayCapped(Shared().brickHit, popCount, popMax, &Fx::CountdownRemovePop);
}

void QvShatterfieldSoundFx::PlayMetalPop() {
    // Shares its places with PlayPop, and each is held for the length of brickHit, not of
    // metalHit.
    PlayCapped(metalHit, popCount, popMax, &Fx::CountdownRemovePop);
}

void QvShatterfieldSoundFx::PlayLaser() {
    PlayCapped(Shared().laserHit, laserCount, laserMax, &Fx::CountdownRemoveLaser);
}

void QvShatterfieldSoundFx::PlayAngleChanger() {
    PlayCapped(Shared().angleChangerHit, angleCount, angleMax, &Fx::CountdownRemoveAngle);
}

void QvShatterfieldSoundFx::PlayGlassBreak() {
    PlayCapped(Shared().glassBreak, glassCount, glassMax, &Fx::CountdownRemoveGlass);
}

void QvShatterfieldSoundFx::PlayPortal() {
    PlayCapped(Shared().portalSound, portalCount, portalMax, &Fx::CountdownRemovePortal);
}

void QvShatterfieldSoundFx::PlayFreeze() {
    PlayCapped(iceBallFreeze, freezeCount, freezeMax, &Fx::CountdownRemoveFreeze);
}

void QvShatterfieldSoundFx::PlayIgnite() {
    PlayCapped(fireBallIgnite, igniteCount, igniteMax, &Fx::CountdownRemoveIgnite);
}

void QvShatterfieldSoundFx::PlayExplosion() {
    PlaySound(Shared().bombExplosion);
}

void QvShatterfieldSoundFx::PlayPlusBall() {
    PlaySound(Shared().plusBallHit);
}

// PlayCapped takes a release without arguments, so this method and those below each bind the clip
// and the count of one family.
Routine QvShatterfieldSoundFx::CountdownRemovePop() {
    return ReleaseAfter(Shared().brickHit, &popCount);
}

Routine QvShatterfieldSoundFx::CountdownRemoveLaser() {
    return ReleaseAfter(Shared().laserHit, &laserCount);
}

Routine QvShatterfieldSoundFx::CountdownRemoveAngle() {
    return ReleaseAfter(Shared().angleChangerHit, &angleCount);
}

Routine QvShatterfieldSoundFx::CountdownRemoveGlass() {
    return ReleaseAfter(Shared().glassBreak, &glassCount);
}

Routine QvShatterfieldSoundFx::CountdownRemovePortal() {
    return ReleaseAfter(Shared().portalSound, &portalCount);
}

Routine QvShatterfieldSoundFx::CountdownRemoveFreeze() {
    return ReleaseAfter(iceBallFreeze, &freezeCount);
}

Routine QvShatterfieldSoundFx::CountdownRemoveIgnite() {
    return ReleaseAfter(fireBallIgnite, &igniteCount);
}

}  // namespace sf
