#pragma once

#include "platform/audio/AudioClip.h"

namespace sf {

/// The clips that the effects player, the interface and the play field share.
struct QvAudioData {
    AudioClip click;
    AudioClip fail;
    AudioClip upgradeSuccesss;
    AudioClip menuSwoosh;
    AudioClip brickHit;
    AudioClip laserHit;
    AudioClip bombExplosion;
    AudioClip angleChangerHit;
    AudioClip plusBallHit;
    AudioClip glassBreak;
    AudioClip fireWorkLaunch;
    AudioClip fireWorkExplode;
    AudioClip poisonSpill;
    AudioClip portalSound;
    AudioClip gas;
    AudioClip starsChime;
};

}  // namespace sf
