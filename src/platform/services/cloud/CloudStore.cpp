/*
 * Reads and writes objects in a cloud store, using temporary credentials from an identity pool.
 * Get and Put only queue a Job; Update starts it, and the job then goes through up to three
 * requests: identity, credentials, store. Each answer's callback starts the next step or ends the
 * job by calling its `done`. The identity and the credentials are kept between jobs, so later jobs
 * usually go straight to the store.
 */
#include "platform/services/cloud/CloudStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/Xml.h"

namespace sf {
namespace {

using Json = nlohmann::json;
using Outcome = CloudResult::Outcome;

// Credentials are renewed this long before they run out, so that none expires in flight.
constexpr double kExpiryMarginSeconds = 120;

Json FieldOf(const HttpResponse& response, const char* pointer) {
    const Json answer = Json::parse(response.body, nullptr, false);
    const Json::json_pointer field(pointer);
    // Null stands for each kind of failure: a failed request, a body that is not a JSON object, or
    // a field that is not there. Callers then need only check the type.
    return response.Succeeded() && answer.is_object() && answer.contains(field) ? answer[field] : Json();
}

// Empty unless the field is a text that can stand in a header.
std::string TextOf(const HttpResponse& response, const char* pointer) {
    const Json field = FieldOf(response, pointer);
    const std::string text = field.is_string() ? field.get<std::string>() : "";
    return text.find_first_of("\r\n") == text.npos ? text : "";
}

// The pool's answer may hold secrets, so no message quotes it.
CloudResult PoolFailure(const HttpResponse& response) {
    // With status 0 there is no answer from the pool to describe, so the HTTP client's own error
    // is passed on.
    if (response.status == 0) return {Outcome::Failed, response.error};
    return {Outcome::Failed, fmt::format("the identity pool gave no credentials (status {})", response.status)};
}

// Only the error's code is quoted: the rest of a refusal can repeat the request's credentials.
std::string RefusalText(const HttpResponse& response) {
    try {
        for (const XmlElement& field : XmlElement::Parse(response.body).children) {
            if (field.name == "Code") return fmt::format("{} (status {})", field.text, response.status);
        }
    } catch (const std::runtime_error&) {
        // A gateway's error page has no code.
    }
    return fmt::format("status {}", response.status);
}

}  // namespace

void CloudStore::Get(const std::string& bucket, const std::string& key, Done done) {
    // No content marks the job as a read. Put stores a content even when it is an empty text, so
    // an empty object can be written.
    waiting_.push_back({bucket, key, std::nullopt, std::move(done)});
}

void CloudStore::Put(const std::string& bucket, const std::string& key, std::string content, Done done) {
    waiting_.push_back({bucket, key, std::move(content), std::move(done)});
}

void CloudStore::Update() {
    // The queue is emptied first: a job that a `done` callback adds while this loop runs goes into
    // the new queue and starts with the next Update.
    for (Job& job : std::exchange(waiting_, {})) Start(std::move(job));
    if (http_) http_->Update();
}

void CloudStore::Start(Job job) {
    // Checked before the HTTP client is made, so a game without a configured cloud never creates
    // one.
    if (settings_.identityPoolId.empty() || settings_.identityEndpoint.empty() || settings_.storeEndpoint.empty() ||
        job.bucket.empty()) {
        return job.done({Outcome::Failed, "not connected"});
    }
    if (!http_) http_.emplace();
    // Enters the chain at the first thing that is lacking. Credentials past their expiry are
    // treated like none at all.
    if (identity_.empty()) return FetchIdentity(std::move(job));
    if (!credentials_ || DateTime::Now() >= credentials_->expiry) return FetchCredentials(std::move(job));
    SendToStore(std::move(job));
}

void CloudStore::AskPool(const std::string& operation, const std::string& field, const std::string& value,
                         HttpClient::Done done) {
    HttpRequest request{"POST", settings_.identityEndpoint};
    // The operation is named in a header, not in the address; the body is an object with a single
    // field, such as IdentityPoolId for GetId.
    request.headers = {"Content-Type: application/x-amz-json-1.1",
                       "X-Amz-Target: AWSCognitoIdentityService." + operation};
    request.body = Json{{field, value}}.dump();
    http_->Send(request, std::move(done));
}

void CloudStore::FetchIdentity(Job job) {
    AskPool("GetId", "IdentityPoolId", settings_.identityPoolId, [this, job](const HttpResponse& response) {
        // A failure leaves the identity empty, so the next job asks for one again.
        identity_ = TextOf(response, "/IdentityId");
        if (identity_.empty()) return job.done(PoolFailure(response));
        FetchCredentials(job);
    });
}

void CloudStore::FetchCredentials(Job job) {
    AskPool("GetCredentialsForIdentity", "IdentityId", identity_, [this, job](const HttpResponse& response) {
        const Signature signature{settings_.region, TextOf(response, "/Credentials/AccessKeyId"),
                                  TextOf(response, "/Credentials/SecretKey")};
        const Json expiration = FieldOf(response, "/Credentials/Expiration");
        if (signature.keyId.empty() || signature.secret.empty() || !expiration.is_number()) {
            // Forgets the identity as well, since the pool may no longer accept it; the next job
            // starts again from GetId.
            identity_.clear();
            return job.done(PoolFailure(response));
        }
        // Expiration counts seconds from 1970 in UTC: 1700000000 is taken as 1699999880, two
        // minutes early. It is stored as local time because Start compares it with
        // DateTime::Now().
        const DateTime expiry = DateTime(1970, 1, 1).AddSeconds(expiration.get<double>() - kExpiryMarginSeconds);
        credentials_ = Credentials{signature, TextOf(response, "/Credentials/SessionToken"), expiry.ToLocalTime()};
        SendToStore(job);
    });
}

void CloudStore::SendToStore(Job job) {
    // Needs credentials_ to be set: Start checks them just before the call, and FetchCredentials
    // has just stored them.
    HttpRequest request{
        job.content ? "PUT" : "GET",
        fmt::format("{}/{}/{}", settings_.storeEndpoint, HttpClient::Escape(job.bucket), HttpClient::Escape(job.key))};
    // Tells the store that the request's signature does not cover a hash of the body.
    request.headers = {"x-amz-content-sha256: UNSIGNED-PAYLOAD"};
    if (!credentials_->sessionToken.empty()) {
        request.headers.push_back("x-amz-security-token: " + credentials_->sessionToken);
    }
    if (job.content) request.headers.push_back("Content-Type: application/octet-stream");
    request.body = std::move(job.content);
    request.signature = credentials_->signature;
    http_->Send(request, [this, done = std::move(job.done)](const HttpResponse& response) {
        if (response.Succeeded()) return done({Outcome::Done, response.body});
        // Without an answer nothing is known against the credentials, so they are kept and the
        // outcome is Failed, not Refused.
        if (response.status == 0) return done({Outcome::Failed, response.error});
        // The credentials may be what was refused.
        credentials_.reset();
        // Any other unsuccessful status ends here, a 404 included. The identity stays, so the next
        // job has to fetch only new credentials.
        done({Outcome::Refused, RefusalText(response)});
    });
}

}  // namespace sf
