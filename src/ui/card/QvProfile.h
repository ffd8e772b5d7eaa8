#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

class Label;
class QvProfileImage;
class TextField;

/// The player's card, on the menu and in the profile window, and its editor.
class QvProfile : public Component {
public:
    /// The name of a player who has not chosen one.
    static constexpr std::string_view kDefaultName = "Player";

    static inline Handle<QvProfile> Instance;

    std::vector<Sprite> avatarImages;
    /// The field that gives the stored name, and the one whose edits are watched; they are the same.
    Handle<TextField> inputField;
    Handle<TextField> tmproInputField;
    Handle<Label> playerNameMenu;
    Handle<Label> playerNameProfile;
    Handle<QvProfileImage> profileImageMenu;
    Handle<QvProfileImage> profileImageProfile;
    Handle<QvProfileImage> profileImageEdit;
    Handle<Label> levelNumMenu;
    Handle<Label> levelNumProfile;
    /// The editor.
    Handle<Node> submenuPopup;
    /// The name as typed; absent until the first edit.
    std::optional<std::string> temporaryName;
    /// What is shown or picked, not yet stored.
    int newAvatarIndex = 0;
    int newFrameIndex = 0;

    void OnCreate() override;

    /// The default avatar for an index that has none.
    Sprite GetImageFromIndex(int index) const;
    /// Refreshes the whole card from the profile.
    void UpdateLevelNum();
    void SetUpMyVisualData();

    /// Shows the editor with the stored name in its field.
    void OpenEditor();
    void SetNewAvatar(int index);
    void SetNewFrame(int index);
    void UpdateName(const std::string& text);
    void ConfrimChanges();

private:
    void ShowName(std::string_view name);
    void ShowPicks(QvProfileImage& view) const;
};

}  // namespace sf
