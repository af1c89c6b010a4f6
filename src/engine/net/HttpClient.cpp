/*
 * Carries requests on one libcurl multi handle, made at the first Send. Send wraps each request in
 * a heap-allocated Transfer, whose address libcurl keeps for its callbacks. Poll moves the bytes,
 * marks the transfers that ended, then takes each of those out of the list and runs its handler;
 * WaitForActivity does the first two and leaves the handlers to Poll. A reply, an HTTP error and a
 * failed start all pass through Transfer::Finish.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/Guarded.h"

namespace {

constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    const std::string name = host;
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text with strlen, and a string_view
    // need not end in a zero byte.
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Handler handler, std::string socketPath)
        : multi_(multi),
          request_(std::move(request)),
          handler_(std::move(handler)),
          socketPath_(std::move(socketPath)) {
        Configure();
        // A request that cannot be added never shows up among libcurl's messages, so it is
        // finished here and Poll still runs its handler.
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The transfer leaves the multi handle before it is freed, and the headers go last because
        // libcurl uses the list without copying it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool Finished() const { return finished_; }

    void Finish(CURLcode result) {
        finished_ = true;
        if (result != CURLE_OK) {
            // Replaces the whole reply, so that no partial body is passed on. A write error arises
            // when Receive turns bytes away.
            reply_ = {.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        if (status >= kFirstErrorStatus) reply_.error = fmt::format("HTTP {}", status);
    }

    void Deliver() const {
        if (handler_) Guarded(nullptr, [this] { handler_(reply_); });
    }

private:
    void Configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, request_.followsRedirects ? 1L : 0L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a name lookup that hangs is waited for, at its timeout and when the game quits.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (!socketPath_.empty()) curl_easy_setopt(easy_, CURLOPT_UNIX_SOCKET_PATH, socketPath_.c_str());
        // An empty proxy also overrides the proxy variables of the environment.
        if (!socketPath_.empty() || IsLoopback(request_.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");

        for (const std::string& header : request_.headers) headers_ = curl_slist_append(headers_, header.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (!request_.body) return;
        // The size comes from the string, so a body may hold zero bytes. libcurl keeps the pointer
        // and does not copy the bytes: request_ must stay unchanged for as long as the transfer
        // runs.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than `count` makes libcurl stop with CURLE_WRITE_ERROR. With the default
        // limit a body of 1048576 bytes passes, and one more byte fails.
        if (transfer.reply_.body.size() + count > transfer.request_.largestReply) return 0;
        transfer.reply_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    Handler handler_;
    HttpReply reply_;
    std::string socketPath_;
    bool finished_ = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Each Transfer removes itself from multi_, so they go first.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void HttpClient::Send(HttpRequest request, Handler handler) {
    // A game that never goes online never pays for setting up TLS.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_) multi_ = curl_multi_init();
    std::string socketPath;
    // There is no break: of several matching routes the last one added wins. With an origin ending
    // in :80, a URL that goes on to :8080/x has its slash two characters too late and does not
    // match.
    for (const auto& [origin, socket] : routes_) {
        const std::string_view url = request.url;
        // The origin must end where the URL's path, query or end begins, lest it be taken for a longer host's.
        if (url.starts_with(origin) &&
            (url.size() == origin.size() || url.find_first_of("/?#", origin.size()) == origin.size())) {
            socketPath = socket;
        }
    }
    transfers_.push_back(
        std::make_unique<Transfer>(multi_, std::move(request), std::move(handler), std::move(socketPath)));
}

void HttpClient::Route(std::string origin, std::string socketPath) {
    routes_.emplace_back(std::move(origin), std::move(socketPath));
}

void HttpClient::Poll() {
    if (!Busy()) return;
    CollectFinished();
    // Handlers may send new requests, so each transfer leaves the list before its handler runs.
    for (size_t i = 0; i < transfers_.size();) {
        if (!transfers_[i]->Finished()) {
            ++i;
            continue;
        }
        const std::unique_ptr<Transfer> finished = std::move(transfers_[i]);
        transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
        finished->Deliver();
    }
}

void HttpClient::CollectFinished() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

void HttpClient::WaitForActivity(int milliseconds) {
    if (!Busy()) return;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
    CollectFinished();
}
