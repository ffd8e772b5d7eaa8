#pragma once

#include <string>
#include <vector>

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

/// A list of named sounds for upgrades, each with its delay and volume.
struct QvAudioDataUpgrades {
    struct UpgradeAudioSounds {
        AudioClip audioClip;
        std::string audioClipName;
        float delay = 0;
        float volume = 1;
    };

    std::vector<UpgradeAudioSounds> upgradeAudioSounds;
};

}  // namespace sf
