#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/BuildSettings.h"
#include "stand_ins/LocalServer.h"
#include "stand_ins/account_server/AccountStore.h"

// The game's account server. It answers a bad request with 400 and a failed read or write with 500.
//
// Any program on the machine can reach its port, and a userid is no secret: the boards list the players. So it serves
// only the game that started it, whose requests carry Key() in the query as "key". The key is made afresh for each run
// and is held nowhere but in the game's memory.
class AccountServer {
public:
    AccountServer(std::filesystem::path dataDir, const std::filesystem::path& assetDir, StandInSettings settings);

    const std::string& Key() const { return key_; }

    LocalServer::Response Answer(const LocalServer::Request& request);

    // Called, from the server's thread, with the name that a damaged database is kept under once it is set aside.
    void TellWhenSetAside(std::function<void(const std::string& keptAs)> tell) { tell_ = std::move(tell); }

private:
    // AccountServer.json
    struct Rules {
        std::vector<std::string> reserved_words;  // no name may contain one, in either case
        tsl::ordered_map<std::string, std::vector<UseRedeemCodeDataItem>> gift_codes;
        RECORD(reserved_words, gift_codes)
    };

    std::string Dispatch(const std::string& body);
    // The request's data, once the account that it names exists.
    template <class Data>
    Data Admit(const std::string& body, bool allowsGuests = false);
    AccountStore& Store();
    std::filesystem::path StoreFile() const;
    static bool IsDamage(const DatabaseError& error);
    // False when it cannot be moved.
    bool SetAsideDamaged();

    std::string Login(const std::string& body);
    std::string SaveGameData(const std::string& body);
    std::string SetArea(const std::string& body);
    std::string SetName(const std::string& body);
    std::string GetSurvivalDaysRankList(const std::string& body);
    std::string GetAreaRankList(const std::string& body);
    std::string GetAreaSurvivalDaysRankList(const std::string& body);
    std::string UseRedeemCode(const std::string& body);
    std::string AddGameOverLog(const std::string& body);
    std::string AddSurvivalDaysLog(const std::string& body);
    std::string GetServerTime(const std::string& body);
    bool IsAllowedName(const std::string& name) const;

    std::filesystem::path dataDir_;
    StandInSettings settings_;
    Rules rules_;
    std::string key_;
    std::function<void(const std::string&)> tell_;
    std::optional<AccountStore> store_;  // opened by the first request, so that starting the game costs nothing
};
