#include "stand_ins/LocalServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <list>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/base/PrivateFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kLargestRequest = 1 << 20;
// The bodies of all the requests that are still being sent, together. Beyond it, those that have waited longest are
// cut: otherwise every connection of a crowd could hold back the last byte of a mebibyte, and the game's memory would
// grow by as much for each.
constexpr size_t kMostHeld = 16 << 20;
// The request line and headers must fit in this, with room to read them.
constexpr size_t kLargestHead = 32 << 10;
// Any process on the machine may connect, so no connection may keep the game's own waiting. One that stays silent for
// a second is closed, and so is one that has not sent its whole request within a few seconds, or not taken its whole
// reply within as many, however lively it is meanwhile: otherwise a trickle of a byte now and then would keep its
// place for as long as it liked.
constexpr unsigned kPatienceSeconds = 1;
constexpr Clock::duration kMostTime = std::chrono::seconds(3);
// While connections are open, this often the server looks for those whose time is up.
constexpr Clock::duration kLookAgain = std::chrono::milliseconds(100);
// The server keeps no more connections than its cap, nor more than half the descriptors the process may open, so that
// a crowd can neither queue ahead of the game's own nor take the descriptors its own files and requests need. The
// library stops taking connections at its own limit, and leaves the rest waiting in the system's queue: its limit is
// set this far above the cap, so that the server takes each of a burst and closes the surplus itself.
constexpr unsigned kBeingRefused = 256;

// Each connection takes a descriptor of the game's, and the usual soft limit of 1024 would be spent by a crowd long
// before the cap: the soft limit is raised to the hard one, once, for the whole process.
rlim_t DescriptorLimit() {
    static const rlim_t limit = [] {
        rlimit limits{};
        if (getrlimit(RLIMIT_NOFILE, &limits) != 0) return rlim_t{1024};
        const rlimit raised{.rlim_cur = limits.rlim_max, .rlim_max = limits.rlim_max};
        if (limits.rlim_cur < limits.rlim_max && setrlimit(RLIMIT_NOFILE, &raised) == 0) return raised.rlim_cur;
        return limits.rlim_cur;
    }();
    return limit;
}

MHD_Result Reply(MHD_Connection* connection, const LocalServer::Response& response) {
    MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                          MHD_RESPMEM_MUST_COPY);
    if (reply == nullptr) return MHD_NO;
    if (!response.contentType.empty()) {
        MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    }
    // One request a connection, so that each has its own time.
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    MHD_destroy_response(reply);
    return queued;
}

std::map<std::string, std::string> QueryOf(MHD_Connection* connection) {
    std::map<std::string, std::string> query;
    MHD_get_connection_values(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void* into, MHD_ValueKind, const char* key, const char* value) {
            static_cast<std::map<std::string, std::string>*>(into)->emplace(key, value == nullptr ? "" : value);
            return MHD_YES;
        },
        &query);
    return query;
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value == nullptr ? "" : value;
}

bool AnnouncesTooMuch(MHD_Connection* connection) {
    const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    size_t size = 0;
    const auto [end, failed] = std::from_chars(length.data(), length.data() + length.size(), size);
    return failed == std::errc::result_out_of_range || (failed == std::errc{} && size > kLargestRequest);
}

std::filesystem::path SocketIn(const std::filesystem::path& folder) {
    return folder / "server.sock";
}

// A listening socket in `folder`, which only the player may enter; -1 when there can be none. One left behind by an
// earlier run is replaced, as no other copy of the game runs on the same data.
int ListenInFolder(const std::filesystem::path& folder) {
    const std::string path = SocketIn(folder).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    try {
        PrivateFiles::MakeFolder(folder);
    } catch (const std::runtime_error&) {
        return -1;
    }
    struct stat found {};
    if (lstat(path.c_str(), &found) == 0 && S_ISSOCK(found.st_mode)) unlink(path.c_str());
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0) return -1;
    // Connecting takes the right to write to it, which nobody but the player needs.
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
        listen(listening, SOMAXCONN) != 0) {
        close(listening);
        return -1;
    }
    return listening;
}

// Whether a client here can connect to `port` on loopback. Each connection takes an ephemeral port of its own, and
// another program may hold every one but the one that the server was given.
bool Reachable(int port) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

}  // namespace

// The library reads and writes every connection from the one thread that runs it here; between its turns that thread
// closes the connections whose time is up.
class LocalServer::Server {
public:
    Server(std::function<Response(const Request&)> answer, size_t mostConnections,
           const std::filesystem::path& socketFolder)
        : answer_(std::move(answer)) {
        cap_ = static_cast<size_t>(std::min<rlim_t>(mostConnections, DescriptorLimit() / 2));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        daemon_ = Start(MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&address));
        // Another program may hold every ephemeral port, and then no client here could connect to a port of ours
        // either, since each connection needs one of its own; or all but the one that this server took. A socket in
        // the game's private folder needs none.
        if (daemon_ != nullptr && !socketFolder.empty()) {
            const MHD_DaemonInfo* taken = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
            if (taken == nullptr || !Reachable(taken->port)) {
                MHD_stop_daemon(daemon_);
                daemon_ = nullptr;
            }
        }
        if (daemon_ == nullptr && !socketFolder.empty()) {
            const int listening = ListenInFolder(socketFolder);
            if (listening >= 0) daemon_ = Start(MHD_OPTION_LISTEN_SOCKET, listening);
            if (daemon_ == nullptr && listening >= 0) close(listening);
            if (daemon_ != nullptr) socketPath_ = SocketIn(socketFolder);
        }
        const MHD_DaemonInfo* bound =
            daemon_ == nullptr ? nullptr : MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
        if (daemon_ == nullptr || (bound == nullptr && socketPath_.empty()) || wake_ < 0) {
            if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
            if (wake_ >= 0) close(wake_);
            throw std::runtime_error("no loopback port is free for the local services");
        }
        port_ = bound == nullptr ? 0 : bound->port;
        loop_ = std::thread([this] { Run(); });
    }

    ~Server() {
        stopping_ = true;
        const std::uint64_t once = 1;
        static_cast<void>(write(wake_, &once, sizeof once));
        loop_.join();
        MHD_stop_daemon(daemon_);
        close(wake_);
        if (!socketPath_.empty()) unlink(socketPath_.c_str());
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const { return port_; }
    const std::string& SocketPath() const { return socketPath_; }

private:
    template <class Where>
    MHD_Daemon* Start(MHD_OPTION how, Where where) {
        return MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &Handle, this,                         //
                                how, where,                                                                //
                                MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(cap_ + kBeingRefused),  //
                                MHD_OPTION_CONNECTION_TIMEOUT, kPatienceSeconds,                           //
                                MHD_OPTION_CONNECTION_MEMORY_LIMIT, kLargestHead,                          //
                                MHD_OPTION_LISTEN_BACKLOG_SIZE, static_cast<unsigned>(SOMAXCONN),          //
                                MHD_OPTION_NOTIFY_CONNECTION, &Notified, this,                             //
                                MHD_OPTION_URI_LOG_CALLBACK, &Began, this,                                 //
                                MHD_OPTION_END);
    }

    // What the server keeps of a connection: one request, as it is read.
    struct Open {
        int socket = -1;
        Clock::time_point until = Clock::now() + kMostTime;
        bool cut = false;
        std::list<MHD_Connection*>::iterator waiting;  // its place among those still sending, or waiting_.end()
        std::string target, body;
    };

    void Run() {
        const MHD_DaemonInfo* events = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD);
        std::array<pollfd, 2> watched{
            {{.fd = events->epoll_fd, .events = POLLIN, .revents = 0}, {.fd = wake_, .events = POLLIN, .revents = 0}}};
        Clock::time_point nextLook = Clock::now();
        while (!stopping_) {
            poll(watched.data(), watched.size(), Wait(nextLook));
            MHD_run(daemon_);
            if (!open_.empty() && Clock::now() >= nextLook) {
                CutOverdue();
                nextLook = Clock::now() + kLookAgain;
            }
        }
    }

    // Milliseconds until the library or the look for overdue connections needs a turn; -1 for as long as it takes.
    int Wait(Clock::time_point nextLook) const {
        MHD_UNSIGNED_LONG_LONG library = 0;
        long long wait = MHD_get_timeout(daemon_, &library) == MHD_YES ? static_cast<long long>(library) : -1;
        if (!open_.empty()) {
            const auto look = std::chrono::ceil<std::chrono::milliseconds>(nextLook - Clock::now()).count();
            const long long untilLook = std::max<long long>(0, look);
            wait = wait < 0 ? untilLook : std::min(wait, untilLook);
        }
        return static_cast<int>(std::min<long long>(wait, INT_MAX));
    }

    void CutOverdue() {
        const Clock::time_point now = Clock::now();
        for (auto& [connection, open] : open_) {
            if (now >= open.until) Cut(open);
        }
    }

    // Shutting the socket down wakes the library, which then closes the connection as if the client had gone.
    void Cut(Open& open) {
        StopWaiting(open);
        if (open.cut || open.socket < 0) return;
        shutdown(open.socket, SHUT_RDWR);
        open.cut = true;
        ++cut_;
        Release(open.body);
    }

    // The body, emptied, and what it held no longer counted.
    std::string Release(std::string& body) {
        held_ -= body.size();
        return std::exchange(body, {});
    }

    void MakeRoom() {
        for (auto next = waiting_.begin(); held_ > kMostHeld && next != waiting_.end();) {
            Open& oldest = open_.at(*next++);
            if (!oldest.body.empty()) Cut(oldest);
        }
    }

    void StopWaiting(Open& open) {
        if (open.waiting == waiting_.end()) return;
        waiting_.erase(open.waiting);
        open.waiting = waiting_.end();
    }

    // Over the cap, the connection that has waited longest without sending its request makes way for the newcomer,
    // which may be the game's own: turning newcomers away instead would let a crowd that reconnects as it is cut keep
    // the game out for as long as it liked.
    static void Notified(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<Server*>(self);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            if (const auto found = server.open_.find(connection); found != server.open_.end()) {
                server.StopWaiting(found->second);
                server.Release(found->second.body);
                if (found->second.cut) --server.cut_;
                server.open_.erase(found);
            }
            return;
        }
        const MHD_ConnectionInfo* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        Open& opened = server.open_[connection];
        opened.socket = socket == nullptr ? -1 : socket->connect_fd;
        opened.waiting = server.waiting_.insert(server.waiting_.end(), connection);
        if (server.open_.size() - server.cut_ > server.cap_) server.Cut(server.open_.at(server.waiting_.front()));
    }

    // The target exactly as sent, before the library splits and decodes it.
    static void* Began(void* self, const char* target, MHD_Connection* connection) {
        auto& open = static_cast<Server*>(self)->open_;
        if (const auto found = open.find(connection); found != open.end()) found->second.target = target;
        return nullptr;
    }

    // Called once the head has been read, again for each piece of the body, and a last time after it.
    static MHD_Result Handle(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* piece, size_t* pieceSize, void** begun) {
        auto& server = *static_cast<Server*>(self);
        const auto found = server.open_.find(connection);
        if (found == server.open_.end()) return MHD_NO;
        Open& open = found->second;
        if (*begun == nullptr) {
            *begun = &open;
            server.Release(open.body);
            if (!AnnouncesTooMuch(connection)) return MHD_YES;
            server.StopWaiting(open);
            return Reply(connection, {.status = MHD_HTTP_CONTENT_TOO_LARGE});
        }
        if (*pieceSize > 0) {
            if (open.body.size() + *pieceSize > kLargestRequest) return MHD_NO;
            open.body.append(piece, *pieceSize);
            server.held_ += *pieceSize;
            *pieceSize = 0;
            server.MakeRoom();
            return open.cut ? MHD_NO : MHD_YES;
        }
        server.StopWaiting(open);
        if (std::strcmp(method, "GET") != 0 && std::strcmp(method, "HEAD") != 0 && std::strcmp(method, "POST") != 0) {
            return Reply(connection, {.status = MHD_HTTP_METHOD_NOT_ALLOWED});
        }
        const Request request{method,
                              path,
                              open.target,
                              QueryOf(connection),
                              HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE),
                              server.Release(open.body)};
        Response response;
        try {
            response = server.answer_(request);
        } catch (const std::exception&) {
            response = {.status = MHD_HTTP_INTERNAL_SERVER_ERROR, .body = {}};
        }
        // The reply's time begins now, so that waiting for an answer costs the client none.
        open.until = Clock::now() + kMostTime;
        return Reply(connection, response);
    }

    std::function<Response(const Request&)> answer_;
    // Only the loop touches these, through the library's calls.
    std::unordered_map<MHD_Connection*, Open> open_;
    std::list<MHD_Connection*> waiting_;  // those that have not sent their whole request yet, the oldest first
    size_t cut_ = 0;                      // of open_, those shut down and not yet closed by the library
    size_t held_ = 0;                     // the size of their bodies together
    int wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::atomic<bool> stopping_ = false;
    size_t cap_ = 0;
    MHD_Daemon* daemon_ = nullptr;
    int port_ = 0;
    std::string socketPath_;
    std::thread loop_;
};

LocalServer::LocalServer(std::function<Response(const Request&)> answer, size_t mostConnections,
                         const std::filesystem::path& socketFolder)
    : server_(std::make_unique<Server>(std::move(answer), mostConnections, socketFolder)),
      origin_(server_->SocketPath().empty() ? "http://127.0.0.1:" + std::to_string(server_->Port())
                                            : std::string(kSocketOrigin)) {}

const std::string& LocalServer::SocketPath() const {
    return server_->SocketPath();
}

LocalServer::~LocalServer() = default;
