#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// An HTTP server on a free loopback port. One thread waits on all its connections at once and answers one request at a
// time; connections that stay silent, trickle or crowd in from elsewhere are cut or turned away before they can keep
// the game's own waiting.
class LocalServer {
public:
    struct Request {
        std::string method, path;
        std::string target;  // the path and the query, as they were sent
        std::map<std::string, std::string> query;
        std::string contentType, body;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json;charset=utf-8";
    };

    // Keeps at most `mostConnections` connections, or half the descriptors the process may open if that is fewer.
    // Listens on a loopback port; when none is free, or no client here could connect to it, on a socket in
    // `socketFolder`, if one is named. Throws std::runtime_error when it cannot listen.
    explicit LocalServer(std::function<Response(const Request&)> answer, size_t mostConnections = 4096,
                         const std::filesystem::path& socketFolder = {});
    ~LocalServer();

    // "http://127.0.0.1:PORT", or kSocketOrigin when it listens on a socket.
    const std::string& Origin() const { return origin_; }
    // Empty unless it listens on a socket; a client reaches the origin through it.
    const std::string& SocketPath() const;

    // A name that no lookup finds, so that a request that misses the socket goes nowhere.
    static constexpr std::string_view kSocketOrigin = "http://stand-ins.invalid";

private:
    class Server;
    std::unique_ptr<Server> server_;
    std::string origin_;
};
