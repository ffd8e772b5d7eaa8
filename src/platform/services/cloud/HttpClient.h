#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

/// What an object store's request is signed with.
struct Signature {
    std::string region;
    std::string keyId;
    std::string secret;
};

struct HttpRequest {
    std::string method;
    std::string address;
    std::vector<std::string> headers = {};
    std::optional<std::string> body = {};
    std::optional<Signature> signature = {};
};

struct HttpResponse {
    /// 0 when no whole answer arrived; `error` then says why.
    long status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return status / 100 == 2; }
};

/// Requests that never block the frame. They time out, check certificates and follow no redirection.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Requests still running are dropped without an answer.
    ~HttpClient();

    void Send(const HttpRequest& request, Done done);
    /// Moves the requests on, and answers those that have ended.
    void Update();

    /// Makes any text safe as one step of an address's path.
    static std::string Escape(std::string_view text);

private:
    struct Transfer;
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace sf
