#pragma once

#include "platform/scene/Component.h"
#include "ui/sound/QvAudioData.h"

namespace sf {

class AudioSource;

/// The game-wide sound effects. Nothing plays while the sound switch is off.
class QvShatterfieldSoundFx : public Component {
public:
    static inline Handle<QvShatterfieldSoundFx> Instance;

    Handle<AudioSource> audioSource;

    AudioClip bomb, rocket, ufoMove, destroyBricks, addBalls, clock, splash, plate, superAim;
    AudioClip gj1, gj2, gj3, win, tileWarning, giftWinAppear, giftOpen;
    AudioClip metalHit, billHitBarrier, coinTileExplode, explosionBombTile, fireBallIgnite, iceBallFreeze;
    AudioClip monsterStart, monsterEat, alien_multiply, alien_destroy;
    AudioClip snakeHit, snakeBite, coinCollect, fallInHole, pong, pong_negativ;
    AudioClip negativeFeedback, ufoCoinClick, uiShop;

    /// A frequent sound plays only while no more than its family's cap are sounding; the rest are dropped.
    int popMax = 0, laserMax = 0, angleMax = 0, glassMax = 0, portalMax = 0, freezeMax = 0, igniteMax = 0;

    /// `PlaySound` on the single instance, if there is one: `Play(&QvShatterfieldSoundFx::bomb)`.
    static void Play(AudioClip QvShatterfieldSoundFx::*clip);
    static void Play(AudioClip QvAudioData::*clip);

    void PlaySound(AudioClip clip);
    /// At full volume, after a delay in game time; the switch counts as it is now.
    void PlayEffectAfter(AudioClip clip, float delay);

    void PlayPop();
    void PlayMetalPop();
    void PlayLaser();
    void PlayAngleChanger();
    void PlayGlassBreak();
    void PlayPortal();
    void PlayFreeze();
    void PlayIgnite();
    void PlayExplosion();
    void PlayPlusBall();

    void OnCreate() override;

private:
    using Release = Routine (QvShatterfieldSoundFx::*)();

    void PlayCapped(AudioClip clip, int& count, int cap, Release release);
    Routine ReleaseAfter(AudioClip clip, int* count);

    /// Each frees a place in its family once the family's clip has passed.
    Routine CountdownRemovePop();
    Routine CountdownRemoveLaser();
    Routine CountdownRemoveAngle();
    Routine CountdownRemoveGlass();
    Routine CountdownRemovePortal();
    Routine CountdownRemoveFreeze();
    Routine CountdownRemoveIgnite();

    int popCount = 0, laserCount = 0, angleCount = 0, glassCount = 0, portalCount = 0, freezeCount = 0, igniteCount = 0;
};

}  // namespace sf
