/*
 * Shows the player's card from the stored profile and lets the player change it as a draft. Avatar
 * and frame picks live in `newAvatarIndex` and `newFrameIndex` and appear only on the editor's
 * picture, until `ConfrimChanges` stores them and redraws the menu and profile pictures too.
 * `UpdateLevelNum` loads both picks from the store, so it has to run before the pictures can match
 * the profile.
 */
#include "ui/card/QvProfile.h"

#include "platform/Engine.h"
#include "platform/core/Trim.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"
#include "ui/card/QvProfileImage.h"

namespace sf {

void QvProfile::OnCreate() {
    if (!Instance) Instance = this;
}

Sprite QvProfile::GetImageFromIndex(int index) const {
    // With three pictures, index 3 or -1 gives picture 0. An empty list makes `at(0)` throw, so
    // there must be at least one picture.
    const Sprite picture = avatarImages.at(index >= 0 && index < std::ssize(avatarImages) ? index : 0);
    Log("sprite name is{}", picture.Info().name);
    return picture;
}

void QvProfile::UpdateLevelNum() {
    const QvGameResources& store = *QvGameResources::Instance;
    levelNumMenu->text = levelNumProfile->text = fmt::format("Lv{}", NextLevelNumber());
    ShowName(store.PlayerName() == kDefaultName ? "Player name" : store.PlayerName());
    newAvatarIndex = store.AvatarIndex();
    newFrameIndex = store.FrameIndex();
    SetUpMyVisualData();
}

void QvProfile::SetUpMyVisualData() {
    ShowPicks(*profileImageEdit);
    ShowPicks(*profileImageMenu);
    ShowPicks(*profileImageProfile);
}

void QvProfile::OpenEditor() {
    temporaryName.reset();
    inputField->SetText(QvGameResources::Instance->PlayerName());
    submenuPopup->Show();
}

void QvProfile::SetNewAvatar(int index) {
    newAvatarIndex = index;
    ShowPicks(*profileImageEdit);
}

void QvProfile::SetNewFrame(int index) {
    newFrameIndex = index;
    ShowPicks(*profileImageEdit);
}

void QvProfile::UpdateName(const std::string& /*text*/) {
    temporaryName = tmproInputField->Text();
}

void QvProfile::ConfrimChanges() {
    // A name of blanks alone is refused before anything is stored, and the editor stays open.
    // Trimming serves this test only: an accepted name is stored exactly as typed.
    if (temporaryName && Trim(*temporaryName).empty()) {
        return QvUIMainController::Instance->SendPopUpToggle("Name can't be empty");
    }
    QvGameResources& store = *QvGameResources::Instance;
    store.SetPlayerName(inputField->Text());
    store.SetAvatarIndex(newAvatarIndex);
    store.SetFrameIndex(newFrameIndex);
    XmlSaver::Save();
    ReportClick(fmt::format("profile_frame_{}", newFrameIndex));
    ReportClick(fmt::format("profile_avatar_{}", newAvatarIndex));

    ShowName(store.PlayerName());
    SetUpMyVisualData();
    submenuPopup->Hide();
}

void QvProfile::ShowName(std::string_view name) {
    playerNameMenu->text = playerNameProfile->text = name;
}

void QvProfile::ShowPicks(QvProfileImage& view) const {
    view.SetNewFrameAndAvatar(newFrameIndex, GetImageFromIndex(newAvatarIndex));
}

}  // namespace sf
