#include "stand_ins/LocalServer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <httplib.h>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kLargestRequest = 1 << 20;
// Any process on the machine may connect, so no connection may keep the game's own waiting: each has a worker of its
// own, and one that sends nothing for this long is closed, which also bounds how long it holds up quitting.
constexpr int kPatienceSeconds = 1;
// Only beyond this many open connections does the next wait for a worker to be free.
constexpr size_t kMostWorkers = 64;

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

LocalServer::LocalServer(std::function<Response(const Request&)> answer)
    : server_(std::make_unique<httplib::Server>()) {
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
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds);
    server_->set_payload_max_length(kLargestRequest).set_tcp_nodelay(true);

    const int port = server_->bind_to_any_port(kHost);
    if (port <= 0) throw std::runtime_error("no loopback port is free for the local services");
    origin_ = "http://" + std::string(kHost) + ":" + std::to_string(port);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then the server would not hear a request to stop.
    while (!server_->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    server_->stop();
    listener_.join();
}
