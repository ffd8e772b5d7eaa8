/*
 * Turns save requests into file writes. Save only starts a routine, which waits for the end of the
 * frame and calls SaveNow; the flush event calls SaveNow directly. SaveNow brings the record up to
 * date and hands it to SaveLocal, which does the writing and deals with failures.
 */
#include "profile/XmlSaver.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "profile/ProfileDefaults.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "profile/forms/ProfileForms.h"

namespace sf {

void XmlSaver::OnCreate() {
    // A second instance leaves before it registers for the flush, so one flush does not write
    // twice.
    if (instance) return Destroy(node());
    instance = this;
    Services::Get().onFlush.Add(*this, &XmlSaver::SaveNow);
}

void XmlSaver::Save() {
    if (!XmlLoader::Instance || !XmlLoader::Instance->FinishedLoading()) return;
    Log("tryin save");
    // A handle that is set means a write is already pending: five requests in a frame start one
    // routine.
    if (!instance->saveWaitCoroutine_) instance->saveWaitCoroutine_ = instance->StartRoutine(instance->WaitForSave());
}

Routine XmlSaver::WaitForSave() {
    do {
        co_await EndOfFrame();
    } while (isSaving);
    SaveNow();
}

void XmlSaver::SaveNow() {
    // Drops a pending request that this write makes needless. Clearing the handle lets the next
    // Save start a new routine.
    saveWaitCoroutine_.Stop();
    saveWaitCoroutine_ = {};
    if (!XmlLoader::Instance->RecordToSave()) return;
    Log("now its actually trying");
    isSaving = true;
    // The date and the skins must be in the record before SaveLocal turns it into bytes.
    SetLastPlayedToNow();
    QvGameResources::Instance->SetSkinInfoXML();
    SaveLocal();
    isSaving = false;
    // Logged after every attempt, so it is no sign of a failure.
    Log("now its failed save trying");
}

void XmlSaver::SaveLocal() {
    const XmlLoader& loader = *XmlLoader::Instance;
    if (loader.SaveFileIsOffLimits() || !loader.RecordToSave()) return;
    Log("QV: Saving data local");
    try {
        files::Replace(SavePath(), ProfileToStream(*loader.RecordToSave()));
    } catch (const FileError& error) {
        // exchange gives back the old flag: false at the first failure, which shows the message,
        // and true from then on.
        LogError("The game was not saved: {}", error.what());
        // Every save tries again, but one message is enough for the player.
        if (std::exchange(instance->failureShown_, true)) return;
        XmlLoader::Instance->TellPlayer(
            fmt::format("Your progress cannot be saved ({}). The game keeps trying at every save.", error.Reason()));
    }
}

void XmlSaver::SetLastPlayedToNow() {
    if (Profile* record = XmlLoader::Instance->RecordToSave())
        record->LastPlayed = DateTime::Now().ToString(TimeFormat, TimeCulture);
}

void XmlSaver::DeleteLocalSave() {
    try {
        // A missing file is only logged, as is a failure, so the caller learns of neither.
        if (!files::Remove(SavePath())) Log("Save doesn't exist.");
    } catch (const FileError& error) {
        LogError("The save was not deleted: {}", error.what());
    }
}

std::string XmlSaver::SavePath() {
    return Services::Get().Folder().PathOf("user_data");
}

Profile XmlSaver::CreateEmptyProfile(std::string email) {
    Log("QV: Creating empty profile");
    Profile profile = NewProfile(DateTime::Now());
    profile.Email = std::move(email);
    return profile;
}

std::string XmlSaver::SerializeObject(std::string path, const Profile& profile) {
    files::Replace(path, ProfileToXml(profile));
    return path;
}

}  // namespace sf
