#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "profile/Profile.h"

namespace sf {

/// Holds the live profile, reads it from the save file and runs the choice between it and its cloud copy.
class XmlLoader : public Component {
public:
    static inline Handle<XmlLoader> Instance;
    /// The e-mail address of a player who has given none.
    static constexpr char EMPTY[] = "empty";

    /// The live record. It is absent while the save window is open; QvGameResources::Record never is.
    std::shared_ptr<Profile> profile;
    std::shared_ptr<Profile> localProfile;
    /// Absent until a download has brought one.
    std::shared_ptr<Profile> cloudProfile;
    /// The last load's summary.
    std::string log;

    void OnCreate() override;

    bool FinishedLoading() const { return finishedLoading_; }
    void SetFinishedLoading(bool finished);
    void LogResult();

    /// The record that belongs in the save file; null before the load.
    Profile* RecordToSave() const { return profile ? profile.get() : localProfile.get(); }
    /// The save file is there but could be neither read nor set aside, so this run must not write over it.
    bool SaveFileIsOffLimits() const { return saveFileIsOffLimits_; }

    /// Always ends with a live profile: a new one when the file is missing or of no use.
    void LoadLocal();
    /// Reads a cloud copy. These throw std::runtime_error for a text that is not one.
    void LoadServer(std::optional<std::string_view> text);
    void Load(std::optional<std::string_view> text);
    static Profile DeserializeObject(std::string_view text);

    /// After a login: looks for a cloud copy and, when there is one, lets the player choose.
    void FacebookLoggedIn();
    /// The buttons of the save window.
    void SelectCloudSave();
    void SelectLocalSave();

    /// Shows a message about the save in the message box, once the menu or a level is up.
    void TellPlayer(std::string message);

private:
    void SetProfile(std::shared_ptr<Profile> record);
    std::optional<Profile> ReadSaveFile();
    Routine ShowWhenUp(std::string message);
    Routine FacebookLoginSaveCheck();
    void SettleChoice(std::shared_ptr<Profile> chosen);

    bool finishedLoading_ = false;
    bool saveFileIsOffLimits_ = false;
    RoutineHandle saveCheck_;
};

}  // namespace sf
