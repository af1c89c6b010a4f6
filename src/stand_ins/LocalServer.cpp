#include "stand_ins/LocalServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kLargestRequest = 1 << 20;
// Any process on the machine may connect, so no connection may keep the game's own waiting. Each has a worker of its
// own. One that stays silent for a second is closed, and so is one that has not sent its whole request within a few
// seconds, or not taken its whole reply within as many, however lively it is meanwhile: otherwise a trickle of a
// byte now and then would hold a worker for as long as it liked.
constexpr Clock::duration kPatience = std::chrono::seconds(1);
constexpr Clock::duration kMostTime = std::chrono::seconds(3);
// While nothing comes, a worker looks this often whether the server is stopping, so that quitting waits for no one.
constexpr Clock::duration kLookAgain = std::chrono::milliseconds(100);
// Only beyond this many open connections does the next wait for a worker to be free.
constexpr size_t kMostWorkers = 256;

// One connection, whose reads and writes fail once its time is up.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(socket_t socket, const std::atomic<socket_t>& listening) : socket_(socket), listening_(listening) {}

    bool is_readable() const override { return begin_ < end_ || Await(POLLIN); }
    bool is_writable() const override { return Await(POLLOUT); }

    ssize_t read(char* into, size_t size) override {
        if (begin_ == end_) {
            if (!Await(POLLIN)) return -1;
            const ssize_t got = Retrying([&] { return recv(socket_, buffer_.data(), buffer_.size(), 0); });
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<size_t>(got);
        }
        const size_t taken = std::min(size, end_ - begin_);
        std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), taken, into);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* from, size_t size) override {
        if (!Await(POLLOUT)) return -1;
        return Retrying([&] { return send(socket_, from, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    // Whether the socket is ready for `events` before the connection has been quiet too long or its time is up. The
    // reply's time begins when the request has been read, so that waiting for an answer costs the client none.
    bool Await(short events) const {
        if (events == POLLOUT && !writing_) {
            writing_ = true;
            until_ = Clock::now() + kMostTime;
        }
        const Clock::time_point quietUntil = std::min(until_, Clock::now() + kPatience);
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        for (;;) {
            const Clock::duration left = quietUntil - Clock::now();
            if (left <= Clock::duration::zero()) return false;
            const auto slice = std::chrono::ceil<std::chrono::milliseconds>(std::min(left, kLookAgain));
            const int ready = poll(&watched, 1, static_cast<int>(slice.count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
            if (listening_ == INVALID_SOCKET) return false;
        }
    }

    template <class Call>
    static ssize_t Retrying(Call call) {
        ssize_t done = 0;
        do {
            done = call();
        } while (done < 0 && errno == EINTR);
        return done;
    }

    void Name(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (get(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) return;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) == nullptr) return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t socket_;
    const std::atomic<socket_t>& listening_;  // no longer a socket once the server stops
    mutable Clock::time_point until_ = Clock::now() + kMostTime;
    mutable bool writing_ = false;
    std::array<char, 4096> buffer_{};
    size_t begin_ = 0;
    size_t end_ = 0;
};

// A thread for each connection, made as the connections come and kept for the next ones.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < kMostWorkers) {
            threads_.emplace_back([this] { Work(); });
        } else {
            wake_.notify_one();
        }
    }

    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace

class LocalServer::Server final : public httplib::Server {
public:
    // The system would keep only a few connections waiting to be taken, and turn the rest of a burst away to knock
    // again a second later.
    // Should the system refuse, the short queue stays, which still serves.
    void TakeBursts() { static_cast<void>(::listen(svr_sock_, SOMAXCONN)); }

private:
    // One request a connection, read and answered within the connection's time.
    bool process_and_close_socket(socket_t socket) override {
        TimedStream stream(socket, svr_sock_);
        bool closed = false;
        const bool served = process_request(stream, true, closed, [](httplib::Request&) {});
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

LocalServer::LocalServer(std::function<Response(const Request&)> answer) : server_(std::make_unique<Server>()) {
    // Connections are read and written side by side, but the stand-ins answer one request at a time.
    const auto handler = [answer = std::move(answer), answering = std::make_shared<std::mutex>()](
                             const httplib::Request& in, httplib::Response& out) {
        const Request request{
            in.method, in.path, in.target, {in.params.begin(), in.params.end()}, in.get_header_value("Content-Type"),
            in.body};
        const Response response = [&] {
            const std::lock_guard lock(*answering);
            return answer(request);
        }();
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    server_->Get(".*", handler).Post(".*", handler);
    server_->new_task_queue = [] { return new Workers; };
    server_->set_payload_max_length(kLargestRequest).set_tcp_nodelay(true);

    const int port = server_->bind_to_any_port(kHost);
    if (port <= 0) throw std::runtime_error("no loopback port is free for the local services");
    server_->TakeBursts();
    origin_ = "http://" + std::string(kHost) + ":" + std::to_string(port);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then the server would not hear a request to stop.
    while (!server_->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    server_->stop();
    listener_.join();
}
