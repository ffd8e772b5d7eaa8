/*
 * Counts the plays of each clip on the audio device and watches the music source to see which
 * sounds the switches and limits let through. The tests open the menu, then call the sound objects
 * directly or play a short level. The accessors look up the instances at each call, so they stay
 * right across a relaunch.
 */
#include "platform/audio/AudioDevice.h"
#include "playfield/FieldTest.h"
#include "profile/QvGameResources.h"
#include "ui/sound/QvAudioController.h"
#include "ui/sound/QvSettingsInfo.h"
#include "ui/sound/QvShatterfieldSoundFx.h"
#include "ui/sound/QvUIAudioEffects.h"

namespace sf {
namespace {

class SoundTest : public FieldTest {
protected:
    static QvShatterfieldSoundFx& effects() { return *QvShatterfieldSoundFx::Instance; }
    static QvSettingsInfo& switches() { return *QvSettingsInfo::Instance; }
    static AudioSource& music() { return *QvAudioController::Instance->audioSource; }
    static int Plays(AudioClip clip) { return AudioDevice::Get().PlayCount(clip); }
};

TEST_F(SoundTest, ABurstOfHitsIsCappedUntilTheirClipHasPassed) {
    OpenMenu();
    const AudioClip hit = switches().audioData.brickHit;
    effects().popMax = 2;
    effects().PlayMetalPop();
    for (int i = 0; i < 10; ++i) effects().PlayPop();
    EXPECT_EQ(Plays(effects().metalHit), 1);
    // The metal hit takes one place in the burst, which leaves room for two brick hits.
    EXPECT_EQ(Plays(hit), 2);

    game().Wait(hit.Length() / 2);
    effects().PlayPop();
    EXPECT_EQ(Plays(hit), 2);
    game().Wait(hit.Length());
    for (int i = 0; i < 10; ++i) effects().PlayPop();
    // This burst has no metal hit in it, so three brick hits fit: 2 + 3 = 5.
    EXPECT_EQ(Plays(hit), 5);
}

TEST_F(SoundTest, TheSoundSwitchSilencesNewEffectsOnlyAndIsRemembered) {
    OpenMenu();
    // Asked for before the switch, so it still plays half a second later, when the sound is
    // already off.
    effects().PlayEffectAfter(effects().rocket, 0.5f);
    switches().ToggleSound();
    effects().PlayEffectAfter(effects().win, 0);
    effects().PlaySound(effects().bomb);
    effects().PlayIgnite();
    QvUIAudioEffects::ASInstance->PlayFail();
    game().Wait(1);
    EXPECT_EQ(Plays(effects().rocket), 1);
    EXPECT_EQ(Plays(effects().win) + Plays(effects().bomb) + Plays(effects().fireBallIgnite), 0);
    EXPECT_EQ(Plays(switches().audioData.fail), 1);

    Relaunch();
    OpenMenu();
    EXPECT_FALSE(QvGameResources::Instance->Sound());
    EXPECT_FALSE(switches().soundIconsOn.at(0)->ActiveSelf());
    EXPECT_TRUE(switches().soundIconsOff.at(0)->ActiveSelf());
}

TEST_F(SoundTest, TheTunePlaysInTheMenuAndFadesOutForGoodWhenPlayBegins) {
    OpenMenu();
    QvGameResources::Instance->SetLevelReached(0);
    switches().ToogleMusic();
    Relaunch();
    OpenMenu();
    EXPECT_FALSE(music().IsPlaying());
    switches().ToogleMusic();
    EXPECT_TRUE(music().IsPlaying());

    BeginLevel("balls 1\nfield\n9 . . . . . . . .");
    game().Wait(3);
    EXPECT_TRUE(music().IsPlaying()) << "the prop screen holds the fade";
    EXPECT_GT(music().volume, 0.9f);
    FinishTurn();
    EXPECT_FALSE(music().IsPlaying());

    // Off and on again: the setting ends up on, as it began, yet neither the switch nor PlayWait
    // brings the tune back during play.
    switches().ToogleMusic();
    switches().ToogleMusic();
    QvAudioController::Instance->PlayWait();
    EXPECT_TRUE(QvGameResources::Instance->Music());
    EXPECT_FALSE(music().IsPlaying());
}

}  // namespace
}  // namespace sf
