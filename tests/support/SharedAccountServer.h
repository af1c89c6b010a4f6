#pragma once

#include <atomic>

#include "playtest/TemporaryFolder.h"
#include "stand_ins/account_server/AccountServer.h"

// The stand-in account server apart from any game, so that several devices can use it.
struct SharedAccountServer {
    static std::filesystem::path Assets() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/stand_ins";
    }
    std::string Url() const { return socket.Origin() + "/user?key=" + accounts.Key(); }

    TemporaryFolder folder;
    AccountServer accounts{folder.Path(), Assets(), {.ad_free_accounts = {"vip"}}};
    // Each request is still served, but its reply goes missing, as after a kill or a broken connection.
    std::atomic<bool> losesReplies = false;
    // As many replies as this, from the next, go missing the same way.
    std::atomic<int> losesNext = 0;
    LocalServer socket{[this](const auto& request) {
        LocalServer::Response reply = accounts.Answer(request);
        return losesReplies || losesNext-- > 0 ? LocalServer::Response{.status = 502} : reply;
    }};
};
