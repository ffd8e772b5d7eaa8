/*
 * Ties the profile's sound and music switches to their icons and to the music source. Each toggle
 * writes the flipped value to QvGameResources first, since the icons and the music branch read it
 * back from there, and saves last.
 */
#include "ui/sound/QvSettingsInfo.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "ui/sound/QvAudioController.h"

namespace sf {
namespace {

void ShowIcons(std::vector<Handle<Node>>& icons, bool shown) {
    // This works on the stored list itself, so entries whose node is gone are dropped for good and
    // the loop below meets no null handle.
    std::erase(icons, nullptr);
    for (const Handle<Node> icon : icons) icon->SetActive(shown);
}

}  // namespace

void QvSettingsInfo::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
    Scenes::KeepAcrossScenes(node());
}

void QvSettingsInfo::ToggleSound() {
    QvGameResources& resources = *QvGameResources::Instance;
    resources.SetSound(!resources.Sound());
    TurnOnSoundIcons();
    XmlSaver::Save();
}

void QvSettingsInfo::ToogleMusic() {
    QvGameResources& resources = *QvGameResources::Instance;
    resources.SetMusic(!resources.Music());
    // A source that holds shatterfieldTheme has been faded out; switching music on then changes
    // the setting and the icons but starts nothing.
    if (resources.Music() && mainAudioSource->clip != QvAudioController::Instance->shatterfieldTheme) {
        mainAudioSource->Play();
    } else {
        mainAudioSource->Pause();
    }
    TurnOnMusicIcons();
    XmlSaver::Save();
}

void QvSettingsInfo::SetSoundSettings() {
    TurnOnSoundIcons();
    TurnOnMusicIcons();
    if (QvGameResources::Instance->Music()) {
        mainAudioSource->Play();
    } else {
        mainAudioSource->Stop();
    }
}

void QvSettingsInfo::TurnOnSoundIcons() {
    const bool on = QvGameResources::Instance->Sound();
    ShowIcons(soundIconsOn, on);
    ShowIcons(soundIconsOff, !on);
}

void QvSettingsInfo::TurnOnMusicIcons() {
    const bool on = QvGameResources::Instance->Music();
    ShowIcons(musicIconsOn, on);
    ShowIcons(musicIconsOff, !on);
}

}  // namespace sf
