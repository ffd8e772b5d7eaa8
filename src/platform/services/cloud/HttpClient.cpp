/*
 * Runs HTTP requests through libcurl's multi interface, so that one thread can drive many
 * transfers between its other work. Send builds a Transfer and adds its handle to the shared multi
 * handle; Update then moves the transfers on and calls back those that have ended. The map of
 * running transfers, keyed by curl handle, owns a Transfer until its answer is due.
 */
#include "platform/services/cloud/HttpClient.h"

#include <curl/curl.h>

#include <map>

namespace sf {
namespace {

constexpr long kSecondsToConnect = 10;
constexpr long kSecondsToFinish = 30;
constexpr std::size_t kLargestAnswer = 1 << 20;

// Returning fewer bytes than were offered makes curl abort the transfer, so an answer above 1 MiB
// ends as an error with status 0.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + size > kLargestAnswer) return 0;
    text.append(data, size);
    return size;
}

}  // namespace

struct HttpClient::Transfer {
    Transfer(const HttpRequest& request, Done whenDone) : done(std::move(whenDone)) {
        // curl keeps a pointer to this list and does not copy it, so the destructor frees it after
        // the handle.
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSecondsToConnect);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, kSecondsToFinish);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        // curl writes through this address until the transfer ends, so a Transfer must stay where
        // it was built.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        if (request.body) {
            // The size has to be set before the copy; otherwise curl would measure the body as a C
            // string and stop at a zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        if (request.signature) {
            curl_easy_setopt(easy, CURLOPT_AWS_SIGV4, ("aws:amz:" + request.signature->region + ":s3").c_str());
            curl_easy_setopt(easy, CURLOPT_USERNAME, request.signature->keyId.c_str());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, request.signature->secret.c_str());
        }
    }

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    Done done;
};

struct HttpClient::Transfers {
    CURLM* multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    for (const auto& [easy, transfer] : transfers_->running) curl_multi_remove_handle(transfers_->multi, easy);
    transfers_->running.clear();
    curl_multi_cleanup(transfers_->multi);
    curl_global_cleanup();
}

void HttpClient::Send(const HttpRequest& request, Done done) {
    auto transfer = std::make_unique<Transfer>(request, std::move(done));
    CURL* easy = transfer->easy;
    curl_multi_add_handle(transfers_->multi, easy);
    transfers_->running[easy] = std::move(transfer);
}

void HttpClient::Update() {
    if (transfers_->running.empty()) return;
    int unused = 0;
    curl_multi_perform(transfers_->multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &unused)) {
        // The transfer leaves the map before its callback runs, so the callback may call Send.
        // `message` must not be read once the handle is removed below.
        const auto transfer = std::move(transfers_->running.extract(message->easy_handle).mapped());
        if (message->data.result == CURLE_OK) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        } else {
            transfer->response.error = curl_easy_strerror(message->data.result);
        }
        curl_multi_remove_handle(transfers_->multi, transfer->easy);
        transfer->done(transfer->response);
    }
}

std::string HttpClient::Escape(std::string_view text) {
    // curl takes a length of 0 to mean "use strlen", which a view cannot support. Other text is
    // percent-encoded: "a/b" becomes "a%2Fb".
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace sf
