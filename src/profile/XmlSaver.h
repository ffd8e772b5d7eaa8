#pragma once

#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/RunStatic.h"
#include "platform/scene/Component.h"
#include "profile/Profile.h"

namespace sf {

/// Writes the profile to the save file: on request, and whenever the game is paused or quits.
class XmlSaver : public Component {
public:
    static inline Handle<XmlSaver> instance;
    /// True only while a write runs.
    static inline RunStatic<bool> isSaving;
    /// The stored date text, which reads the same in every language.
    static constexpr std::string_view TimeFormat = DateTime::kStoredFormat;
    static constexpr DateCulture TimeCulture = DateCulture::Invariant();

    void OnCreate() override;

    /// The save request: change the values first. All requests of a frame become one write at its end.
    static void Save();
    /// Writes without waiting for the end of the frame, and settles any pending request.
    void SaveNow();
    /// Writes the record as it stands. A failure leaves the old file, is logged, and is shown once a run.
    static void SaveLocal();
    static void SetLastPlayedToNow();
    static void DeleteLocalSave();
    static std::string SavePath();

    static Profile CreateEmptyProfile(std::string email);
    static void CreateProfile(std::string_view /*email*/) { Save(); }
    /// Writes the cloud form to a file and gives its path back. Throws FileError.
    static std::string SerializeObject(std::string path, const Profile& profile);

private:
    Routine WaitForSave();

    RoutineHandle saveWaitCoroutine_;
    /// The player has been told in this run that the save cannot be written.
    bool failureShown_ = false;
};

}  // namespace sf
