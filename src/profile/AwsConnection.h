#pragma once

#include <string>
#include <string_view>

#include "platform/core/RunStatic.h"
#include "platform/scene/Component.h"

namespace sf {

class CloudStore;
struct CloudResult;

/// The link to the profile's cloud copy, which is kept under the player's e-mail address. It also starts the load of
/// the local profile.
class AwsConnection : public Component {
public:
    static inline Handle<AwsConnection> Instance;
    static constexpr char XML[] = ".xml";

    static inline RunStatic<std::string> email{"empty"};
    /// The object's key, and the name of the local file that an upload sends.
    static inline RunStatic<std::string> FileName{"empty.xml"};
    static inline RunStatic<bool> gettingCloudSave;
    /// The last download reached the store.
    static inline RunStatic<bool> Connected;

    /// Taken from the settings when the link is created.
    std::string IdentityPoolId;
    std::string s3Region;
    std::string S3BucketName;
    /// Running notes on the uploads.
    std::string text;

    void OnCreate() override;
    void OnStart() override;

    static void SetEmail(std::string address);

    /// Downloads the copy into XmlLoader::cloudProfile.
    void GetObject();
    void AwsConnectionFailed();
    /// Uploads the local file FileName, then deletes it.
    void PostObject();
    /// Writes the profile's XML to the file FileName and gives that name. Throws FileError.
    static std::string GetFileHelper();
    /// A browser upload policy that holds for a day. Throws std::invalid_argument.
    static std::string GetPostPolicy(std::string_view bucketName, std::string_view key, std::string_view contentType);

private:
    CloudStore& Client() const;
    void FinishDownload(const std::string& key, const CloudResult& result);
    static void FinishUpload(const std::string& key, const CloudResult& result);
};

}  // namespace sf
