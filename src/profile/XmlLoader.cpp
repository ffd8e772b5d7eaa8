/*
 * Reads the save file into the live profile and settles which record to keep when a cloud copy
 * turns up after a login. LoadLocal publishes the record first, then marks loading as finished,
 * which is what the store and XmlSaver::Save wait for. FacebookLoginSaveCheck undoes both while
 * the save window is open, and SettleChoice restores them with the chosen record. The local, cloud
 * and live pointers may share one object, so a change through one shows in the others.
 */
#include "profile/XmlLoader.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "profile/AwsConnection.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "profile/forms/ProfileForms.h"
#include "progression/stickers/FacebookConnection.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kSecondsToWaitForCloud = 2;
constexpr char kChoiceMadeKey[] = "saveDialogue";

}  // namespace

void XmlLoader::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
}

void XmlLoader::SetProfile(std::shared_ptr<Profile> record) {
    profile = std::move(record);
    Log("_profile set{}", profile ? "Profile" : "");
}

void XmlLoader::SetFinishedLoading(bool finished) {
    // Finishing needs a live profile, since the summary and the e-mail address are read from it;
    // call SetProfile first.
    if (finished) {
        LogResult();
        AwsConnection::SetEmail(profile->Email);
    }
    finishedLoading_ = finished;
}

void XmlLoader::LogResult() {
    log = fmt::format("QV : Loaded profile: \nEmail:{}\nStars: {}\nTerms accepted: {}\nLast played: {}\n",
                      profile->Email, profile->Stars, profile->TermsAccepted ? "True" : "False", profile->LastPlayed);
    Log("{}", log);
}

void XmlLoader::LoadLocal() {
    std::optional<Profile> saved = ReadSaveFile();
    localProfile = std::make_shared<Profile>(saved ? std::move(*saved) : XmlSaver::CreateEmptyProfile(EMPTY));
    SetProfile(localProfile);
    // Written directly, because Save refuses requests until loading has finished. If the file is
    // off limits, SaveLocal does nothing and the old file stays.
    if (!saved) XmlSaver::SaveLocal();
    Log("Finish loading data");
    SetFinishedLoading(true);
    // On the first load the store's own routine is still waiting and takes the profile over by
    // itself; only a later load has to push it.
    if (QvGameResources::Instance->Loaded()) QvGameResources::Instance->Reload();
}

std::optional<Profile> XmlLoader::ReadSaveFile() {
    const std::string path = XmlSaver::SavePath();
    saveFileIsOffLimits_ = false;
    try {
        const std::optional<std::string> bytes = files::Read(path);
        Log("{}", bytes ? "QV: Local data exist" : "QV: Local data does not exist");
        if (!bytes) return std::nullopt;
        // The inner handler deals with a file that was read but makes no sense. SetAside may
        // itself throw FileError, which then reaches the outer handler, so a damaged file that
        // cannot be moved is protected from being overwritten.
        try {
            return ProfileFromStream(*bytes);
        } catch (const std::runtime_error& damage) {
            const std::string aside = files::SetAside(path);
            LogError("The saved game is damaged ({}); it was kept as {}", damage.what(), aside);
            TellPlayer(
                "Your saved game was damaged and could not be read. It is kept aside, and a new game has begun.");
        }
    } catch (const FileError& error) {
        LogError("The saved game is left as it is, and this run will not be saved: {}", error.what());
        saveFileIsOffLimits_ = true;
        TellPlayer("Your saved game could not be opened. It is untouched, but nothing you play now will be saved.");
    }
    return std::nullopt;
}

void XmlLoader::TellPlayer(std::string message) {
    StartRoutine(ShowWhenUp(std::move(message)));
}

Routine XmlLoader::ShowWhenUp(std::string message) {
    const Handle ui = QvUIMainController::Instance;
    co_await Until([ui] { return ui->gamePlayRunning || ui->testLevelsOpen; });
    // The message box refuses to open while another window moves.
    co_await While([ui] { return ui->loadingBricks || ui->shopPopUpOpen || ui->CanNotToggle(); });
    ui->SendPopUpToggle(message);
}

void XmlLoader::LoadServer(std::optional<std::string_view> text) {
    // The text is parsed before the assignment, so one that throws leaves the earlier copy in
    // place. No text clears the copy.
    cloudProfile = text ? std::make_shared<Profile>(DeserializeObject(*text)) : nullptr;
}

void XmlLoader::Load(std::optional<std::string_view> text) {
    Log("Load data");
    if (text) return LoadServer(text);
    LoadLocal();
}

Profile XmlLoader::DeserializeObject(std::string_view text) {
    return ProfileFromXml(text);
}

void XmlLoader::FacebookLoggedIn() {
    // A login is ignored before the load and while the save window is open, since loading does not
    // count as finished then.
    if (finishedLoading_ && !saveCheck_) saveCheck_ = StartRoutine(FacebookLoginSaveCheck());
}

Routine XmlLoader::FacebookLoginSaveCheck() {
    if (!cloudProfile) {
        AwsConnection::Instance->GetObject();
        co_await EndOfFrame();
        const Seconds limit(kSecondsToWaitForCloud);
        // Ends as soon as a copy is there and the download is over, or else when the time limit
        // runs out.
        co_await Until([&] { return (cloudProfile && !AwsConnection::gettingCloudSave) || limit.Ready(); });
    }
    // With no cloud copy there is nothing to choose: the current game stands for both and is
    // saved.
    if (!cloudProfile) {
        cloudProfile = localProfile = profile;
        XmlSaver::Save();
        Prefs::SetInt(kChoiceMadeKey, 1);
        co_return;
    }
    QvUIMainController::Instance->FbLoadingToggle();
    QvUIMainController::Instance->SaveQuestionTrigger();
    Log("OpenSaveDialogue()");
    // From here Save turns requests away, and without a live profile RecordToSave falls back to
    // the local one, so a pause still writes the local game.
    SetFinishedLoading(false);
    SetProfile(nullptr);
}

void XmlLoader::SelectCloudSave() {
    // The buttons can still be pressed while the window shrinks away.
    if (profile) return;
    if (!cloudProfile) return SelectLocalSave();
    Log("ReloadSave()");
    SettleChoice(cloudProfile);
}

void XmlLoader::SelectLocalSave() {
    if (profile) return;
    SettleChoice(localProfile);
    // Has to follow SettleChoice, because a request made before loading counts as finished again
    // is dropped.
    XmlSaver::Save();
}

void XmlLoader::SettleChoice(std::shared_ptr<Profile> chosen) {
    cloudProfile = localProfile = chosen;
    // Must precede Reload, which fetches its record from the loader.
    SetProfile(std::move(chosen));
    Prefs::SetInt(kChoiceMadeKey, 1);
    // Before loading counts as finished, so that the features' own save requests leave the choice unsaved.
    QvGameResources::Instance->Reload();
    SetFinishedLoading(true);
    QvUIMainController::Instance->SaveQuestionTrigger();
    QvUIMainController::Instance->mainOpen = true;
    if (FacebookConnection::Instance) FacebookConnection::Instance->CheckFbLike();
}

}  // namespace sf
