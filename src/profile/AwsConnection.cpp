/*
 * Moves the profile between the game and its cloud copy, whose key is built from the player's
 * address. GetObject downloads and hands the text to XmlLoader; a failed request or unreadable
 * content falls back to the local profile. PostObject writes the record to a local file, uploads
 * what it reads back and deletes the file in FinishUpload. Address, key and status flags are
 * static, so they are shared by all instances, and answers arrive later through callbacks.
 */
#include "profile/AwsConnection.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Trim.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudStore.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "profile/XmlSaver.h"

namespace sf {
namespace {

using Outcome = CloudResult::Outcome;

constexpr int kPolicyHours = 24;

std::string KeyOf(std::string_view address) {
    return fmt::format("{}{}", address, AwsConnection::XML);
}

// The address comes from a saved profile, so it is not trusted to name a file of the data folder.
std::string LocalPathOf(const std::string& key) {
    return Services::Get().Folder().PathOf(key);
}

std::string_view FailureKind(const CloudResult& result) {
    return result.outcome == Outcome::Refused ? "Error encountered ***." : "Unknown encountered on server.";
}

// The result includes the surrounding quotes, with special characters escaped. Bytes that are not
// valid UTF-8 are replaced, where the default handler of the JSON library would throw.
std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RequireText(std::string_view value, std::string_view name) {
    if (!value.empty()) return;
    throw std::invalid_argument(fmt::format("{} cannot be null or empty. It's required to build post policy", name));
}

}  // namespace

void AwsConnection::OnCreate() {
    const CloudSettings& settings = Services::Get().Config().cloud;
    IdentityPoolId = settings.identityPoolId;
    s3Region = settings.region;
    S3BucketName = settings.bucket;
    if (!Instance) Instance = this;
}

void AwsConnection::OnStart() {
    // The address is reset before the load, so that one set while loading would not be
    // overwritten.
    SetEmail(XmlLoader::EMPTY);
    XmlLoader::Instance->LoadLocal();
}

void AwsConnection::SetEmail(std::string address) {
    // Without this, all players whose profile lacks an address would share the object ".xml".
    email = address.empty() ? XmlLoader::EMPTY : std::move(address);
    FileName = KeyOf(*email);
}

// The pool and region held by this component take the place of the configured ones, so a change to
// those members counts from the next request. The bucket is passed with each call instead.
CloudStore& AwsConnection::Client() const {
    CloudSettings settings = Services::Get().Config().cloud;
    settings.identityPoolId = IdentityPoolId;
    settings.region = s3Region;
    return Services::Get().Cloud(settings);
}

void AwsConnection::GetObject() {
    gettingCloudSave = true;
    // Builds FileName anew from the address, so that the key fits even if email was assigned
    // without SetEmail.
    SetEmail(*email);
    Log("XML email: {}", *email);
    // The key is copied because SetEmail may change FileName before the answer comes;
    // FinishDownload must judge the object that was asked for. The handle is tested since the
    // component may be gone by then.
    Client().Get(S3BucketName, *FileName, [self = Handle(this), key = *FileName](const CloudResult& result) {
        if (self) self->FinishDownload(key, result);
    });
}

void AwsConnection::FinishDownload(const std::string& key, const CloudResult& result) {
    if (result.outcome != Outcome::Done) {
        LogError("{} Message:'{}' when reading object", FailureKind(result), result.text);
        return AwsConnectionFailed();
    }
    Connected = true;
    try {
        // The object under the placeholder address belongs to no single player, so its content is
        // not passed on: the loader gets nullopt.
        const bool isPlayersCopy = key != KeyOf(XmlLoader::EMPTY);
        XmlLoader::Instance->LoadServer(isPlayersCopy ? std::optional<std::string_view>(result.text) : std::nullopt);
    } catch (const std::runtime_error& error) {
        // Content that cannot be loaded is treated as a failed download. The second pass carries
        // Failed, so it takes the branch at the top, sets Connected back to false and cannot
        // recurse again.
        return FinishDownload(key, {Outcome::Failed, error.what()});
    }
    gettingCloudSave = false;
}

void AwsConnection::AwsConnectionFailed() {
    LogError("QV: Not connected to server");
    Connected = false;
    // A record in memory is at least as new as the file.
    if (!XmlLoader::Instance->RecordToSave()) XmlLoader::Instance->LoadLocal();
    gettingCloudSave = false;
}

// A file left by an upload that the end of a run cut short holds older progress, so it is always written afresh.
std::string AwsConnection::GetFileHelper() {
    const std::string path = LocalPathOf(*FileName);
    const Profile* record = XmlLoader::Instance->RecordToSave();
    if (!record) throw FileError("there is no profile to upload yet");
    // Skin ownership and the skin in use are held outside the record, so they are copied into it
    // before it is written out.
    QvGameResources::Instance->SetSkinInfoXML();
    XmlSaver::SerializeObject(path, *record);
    return *FileName;
}

void AwsConnection::PostObject() {
    try {
        const std::string key = GetFileHelper();
        text += "\nCreating request object";
        Log("Post filename: {} other: {}", *FileName, key);
        const std::optional<std::string> content = files::Read(LocalPathOf(key));
        if (!content) throw FileError("the file to upload is gone");
        Log("Server save started");
        // The callback holds only the key and calls a static method, so the upload is finished
        // properly even if this component no longer exists.
        Client().Put(S3BucketName, key, *content, [key](const CloudResult& result) { FinishUpload(key, result); });
    } catch (const FileError& error) {
        // Failures before the upload take the same way out, because FinishUpload is what clears
        // isSaving.
        FinishUpload(*FileName, {Outcome::Failed, error.what()});
    }
}

void AwsConnection::FinishUpload(const std::string& key, const CloudResult& result) {
    if (result.outcome == Outcome::Done) {
        Log("Server save completed");
    } else {
        LogError("{} Message:'{{0}}' when writing an object: {}", FailureKind(result), result.text);
        LogError("Server save failed {}", result.outcome == Outcome::Refused ? 1 : 2);
    }
    XmlSaver::isSaving = false;
    try {
        // The file goes after a failed upload too, as the next attempt writes its own. Failing to
        // delete it is only logged.
        files::Remove(LocalPathOf(key));
    } catch (const FileError& error) {
        Log("{}", error.what());
    }
}

std::string AwsConnection::GetPostPolicy(std::string_view bucketName, std::string_view key,
                                         std::string_view contentType) {
    bucketName = Trim(bucketName);
    key = Trim(key);
    contentType = Trim(contentType);
    // Tested after trimming, so leading spaces do not hide the slash.
    if (key.starts_with('/')) throw std::invalid_argument("uploadFileName cannot start with / ");
    RequireText(bucketName, "bucketName");
    RequireText(key, "uploadFileName");
    RequireText(contentType, "contentType");

    const std::size_t lastSlash = key.rfind('/');
    // The folder keeps its final slash: "a/b/c.txt" gives "a/b/", and the policy then accepts keys
    // that begin so. A key without a slash gives an empty prefix, which every key matches.
    const std::string_view folder = lastSlash == key.npos ? "" : key.substr(0, lastSlash + 1);
    // The "Z" in the policy marks UTC, so the local time has to be converted first.
    const DateTime expiry = DateTime::Now().ToUniversalTime().AddHours(kPolicyHours);
    return fmt::format(R"({{"expiration": "{}Z","conditions": [{{"bucket": {}}},["starts-with", "$key", {}],)"
                       R"({{"acl": "private"}},["eq", "$Content-Type", {}]]}})",
                       expiry.ToIso(), Quoted(bucketName), Quoted(folder), Quoted(contentType));
}

}  // namespace sf
