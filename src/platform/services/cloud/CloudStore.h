#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/HttpClient.h"

namespace sf {

struct CloudResult {
    enum class Outcome {
        Done,
        /// The store itself said no: a missing object, a key it does not accept.
        Refused,
        /// Anything else: no settings, no connection, no credentials.
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    /// The object that was fetched, or the failure's message.
    std::string text;
};

/// A client of an S3 object store. Its temporary credentials come from an identity pool and stay in memory.
class CloudStore {
public:
    using Done = std::function<void(const CloudResult&)>;

    explicit CloudStore(CloudSettings settings) : settings_(std::move(settings)) {}

    /// Each is answered exactly once, from a later Update.
    void Get(const std::string& bucket, const std::string& key, Done done);
    void Put(const std::string& bucket, const std::string& key, std::string content, Done done);

    void Update();

private:
    struct Credentials {
        Signature signature;
        std::string sessionToken;
        DateTime expiry;
    };

    struct Job {
        std::string bucket;
        std::string key;
        /// Absent for a download.
        std::optional<std::string> content;
        Done done;
    };

    void Start(Job job);
    void AskPool(const std::string& operation, const std::string& field, const std::string& value,
                 HttpClient::Done done);
    void FetchIdentity(Job job);
    void FetchCredentials(Job job);
    void SendToStore(Job job);

    CloudSettings settings_;
    /// Made on first use, so that a game without a cloud never starts the network library.
    std::optional<HttpClient> http_;
    std::vector<Job> waiting_;
    std::string identity_;
    std::optional<Credentials> credentials_;
};

}  // namespace sf
