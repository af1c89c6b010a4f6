#include "stand_ins/LocalServer.h"

#include <stdexcept>

#include <httplib.h>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kLargestRequest = 1 << 20;
// A connection that says nothing holds up the next request, and quitting, for no longer than this.
constexpr int kPatienceSeconds = 1;

}  // namespace

LocalServer::LocalServer(std::function<Response(const Request&)> answer)
    : server_(std::make_unique<httplib::Server>()) {
    const auto handler = [answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        const Response response = answer({in.method,
                                          in.path,
                                          in.target,
                                          {in.params.begin(), in.params.end()},
                                          in.get_header_value("Content-Type"),
                                          in.body});
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    server_->Get(".*", handler).Post(".*", handler);
    server_->new_task_queue = [] { return new httplib::ThreadPool(1); };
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
