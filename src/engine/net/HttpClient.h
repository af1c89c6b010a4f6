#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;   // with one it is a POST, without one a GET
    std::vector<std::string> headers;  // "Name: value"
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    size_t largestReply = 1 << 20;
    bool followsRedirects = false;
};

struct HttpReply {
    int status = 0;     // 0 unless a whole reply arrived
    std::string body;   // empty unless a whole reply arrived
    std::string error;  // empty for a status below 400; never quotes the request

    bool Ok() const { return status == 200; }
};

// For one value of a URL's query.
std::string PercentEncoded(std::string_view text);

// Runs http and https requests side by side without ever waiting for one. Destroying it drops those under way.
class HttpClient {
public:
    using Handler = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient();

    // `handler` runs once, from a later Poll, however the exchange ends.
    void Send(HttpRequest request, Handler handler);

    // From now on, requests to `origin` (its scheme, host and port, without a path) go through the Unix socket at
    // `socketPath`, and through no proxy.
    void Route(std::string origin, std::string socketPath);

    void Poll();
    bool Busy() const { return !transfers_.empty(); }
    // For headless play, whose steps would otherwise outrun every reply, and which may wait between steps: the
    // exchanges go on meanwhile, and their handlers run from the next Poll.
    void WaitForActivity(int milliseconds);

private:
    class Transfer;

    void CollectFinished();

    void* multi_ = nullptr;
    std::vector<std::pair<std::string, std::string>> routes_;  // each origin, and its socket
    std::vector<std::unique_ptr<Transfer>> transfers_;
};
