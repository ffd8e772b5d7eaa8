/*
 * Creates the music player, the holder of the sound settings, the effects player and the interface
 * sounds under the root that lasts for the whole run. BuildSound wires them in that order because
 * later parts take values from earlier ones: the settings need the music's source, and the
 * interface sounds need the settings' clips. Clip paths are set here in code, while overlap caps
 * and the interface volume come from the sound tuning data.
 */
#include "scenes/sound/SoundObjects.h"

#include "platform/Engine.h"
#include "ui/sound/QvAudioController.h"
#include "ui/sound/QvSettingsInfo.h"
#include "ui/sound/QvShatterfieldSoundFx.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf {
namespace {

// The clips used by more than one player. Designated initialisers must follow the order in which
// QvAudioData declares its members, so a new clip goes in at the matching place.
QvAudioData SharedClips() {
    return {
        .click = "interface/click",
        .fail = "interface/fail",
        .upgradeSuccesss = "interface/success",
        .menuSwoosh = "interface/swoosh",
        .brickHit = "bricks/hit",
        .laserHit = "field/laser",
        .bombExplosion = "bricks/explosion",
        .angleChangerHit = "field/angle_changer",
        .plusBallHit = "field/plus_ball",
        .glassBreak = "bricks/glass",
        .fireWorkLaunch = "bricks/firework_launch",
        .fireWorkExplode = "bricks/firework_burst",
        .poisonSpill = "bricks/poison",
        .portalSound = "field/portal",
        .gas = "bricks/gas",
        .starsChime = "field/star",
    };
}

// Clips that belong to the effects player alone. The member names do not always match the files,
// so go by the pairs here: explosionBombTile, for instance, plays "bricks/bomb_hit".
void BindClips(QvShatterfieldSoundFx& fx) {
    fx.bomb = "boosters/bomb";
    fx.rocket = "boosters/rocket";
    fx.ufoMove = "boosters/ufo";
    fx.destroyBricks = "boosters/destroy_bricks";
    fx.addBalls = "boosters/add_balls";
    fx.clock = "boosters/clock";
    fx.splash = "boosters/splash";
    fx.plate = "boosters/plate";
    fx.superAim = "boosters/super_aim";
    fx.gj1 = "field/praise1";
    fx.gj2 = "field/praise2";
    fx.gj3 = "field/praise3";
    fx.win = "field/win";
    fx.tileWarning = "field/warning";
    fx.giftWinAppear = "field/gift_appear";
    fx.giftOpen = "field/gift_open";
    fx.fireBallIgnite = "field/ignite";
    fx.iceBallFreeze = "field/freeze";
    fx.metalHit = "bricks/metal";
    fx.billHitBarrier = "bricks/barrier";
    fx.coinTileExplode = "bricks/coin_bag";
    fx.explosionBombTile = "bricks/bomb_hit";
    fx.monsterStart = "bricks/monster_start";
    fx.monsterEat = "bricks/monster_eat";
    fx.alien_multiply = "bricks/alien_multiply";
    fx.alien_destroy = "bricks/alien_destroy";
    fx.snakeHit = "challenges/snake_hit";
    fx.snakeBite = "challenges/snake_bite";
    fx.coinCollect = "challenges/coin";
    fx.fallInHole = "challenges/hole";
    fx.pong = "challenges/paddle";
    fx.pong_negativ = "challenges/goal_against";
    fx.negativeFeedback = "interface/refusal";
    fx.ufoCoinClick = "interface/coin_saucer";
    fx.uiShop = "interface/shop";
}

// Takes the "overlapCaps" section and not the whole tuning file, so the keys are looked up one
// level down. The seven caps are read once, when the sound is built.
void SetCaps(QvShatterfieldSoundFx& fx, const Data& caps) {
    fx.popMax = caps["pop"].Int();
    fx.laserMax = caps["laser"].Int();
    fx.angleMax = caps["angle"].Int();
    fx.glassMax = caps["glass"].Int();
    fx.portalMax = caps["portal"].Int();
    fx.freezeMax = caps["freeze"].Int();
    fx.igniteMax = caps["ignite"].Int();
}

}  // namespace

QvSettingsInfo& BuildSound() {
    const Data tuning = Data::Load("tuning/sound");
    Node& root = Scenes::RunLongRoot();

    auto& music = root.AddChild("music").Add<QvAudioController>();
    // The source starts out with the menu track, while the theme for the field is a silent one.
    music.audioSource = music.node().Add<AudioSource>("music/menu");
    music.shatterfieldTheme = "music/silence";

    auto& settings = root.AddChild("sound settings").Add<QvSettingsInfo>();
    settings.mainAudioSource = music.audioSource;
    settings.audioData = SharedClips();

    auto& effects = root.AddChild("sound effects").Add<QvShatterfieldSoundFx>();
    // Has no clip of its own, unlike the music's source, since this player has many clips to
    // choose from.
    effects.audioSource = effects.node().Add<AudioSource>();
    BindClips(effects);
    SetCaps(effects, tuning["overlapCaps"]);

    auto& controls = root.AddChild("interface sounds").Add<QvUIAudioEffects>();
    controls.audioSource = controls.node().Add<AudioSource>();
    // Must follow the line that fills settings.audioData, or the interface would be given an empty
    // set of clips.
    controls.audioData = settings.audioData;
    // Applies to the interface sounds alone; the music and the effects get no volume here.
    controls.volume = tuning["interfaceVolume"].Float();
    return settings;
}

}  // namespace sf
