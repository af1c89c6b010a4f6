#pragma once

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
    LocalServer socket{[this](const auto& request) { return accounts.Answer(request); }};
};
