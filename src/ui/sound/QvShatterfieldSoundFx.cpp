#include "ui/sound/QvShatterfieldSoundFx.h"

#include "platform/audio/AudioSource.h"
#include "profile/QvGameResources.h"
#include "ui/sound/QvSettingsInfo.h"

namespace sf {
namespace {

constexpr float kEffectVolume = 0.8f;

bool SoundIsOn() {
    return QvGameResources::Instance && QvGameResources::Instance->Sound();
}

const QvAudioData& Shared() {
    return QvSettingsInfo::Instance->audioData;
}

}  // namespace

void QvShatterfieldSoundFx::OnCreate() {
    if (!Instance) Instance = this;
}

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

void QvShatterfieldSoundFx::PlayCapped(AudioClip clip, Counter count, int cap, AudioClip heldFor) {
    if (this->*count > cap || !SoundIsOn()) return;
    PlaySound(clip);
    ++(this->*count);
    After(heldFor.Length(), [this, count] { --(this->*count); });
}

void QvShatterfieldSoundFx::PlayPop() {
    PlayCapped(Shared().brickHit, &QvShatterfieldSoundFx::popCount, popMax, Shared().brickHit);
}

void QvShatterfieldSoundFx::PlayMetalPop() {
    PlayCapped(metalHit, &QvShatterfieldSoundFx::popCount, popMax, Shared().brickHit);
}

void QvShatterfieldSoundFx::PlayLaser() {
    PlayCapped(Shared().laserHit, &QvShatterfieldSoundFx::laserCount, laserMax, Shared().laserHit);
}

void QvShatterfieldSoundFx::PlayAngleChanger() {
    PlayCapped(Shared().angleChangerHit, &QvShatterfieldSoundFx::angleCount, angleMax, Shared().angleChangerHit);
}

void QvShatterfieldSoundFx::PlayGlassBreak() {
    PlayCapped(Shared().glassBreak, &QvShatterfieldSoundFx::glassCount, glassMax, Shared().glassBreak);
}

void QvShatterfieldSoundFx::PlayPortal() {
    PlayCapped(Shared().portalSound, &QvShatterfieldSoundFx::portalCount, portalMax, Shared().portalSound);
}

void QvShatterfieldSoundFx::PlayFreeze() {
    PlayCapped(iceBallFreeze, &QvShatterfieldSoundFx::freezeCount, freezeMax, iceBallFreeze);
}

void QvShatterfieldSoundFx::PlayIgnite() {
    PlayCapped(fireBallIgnite, &QvShatterfieldSoundFx::igniteCount, igniteMax, fireBallIgnite);
}

void QvShatterfieldSoundFx::PlayExplosion() {
    PlaySound(Shared().bombExplosion);
}

void QvShatterfieldSoundFx::PlayPlusBall() {
    PlaySound(Shared().plusBallHit);
}

}  // namespace sf
