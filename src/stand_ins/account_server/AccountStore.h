#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Database.h"
#include "services/account/Replies.h"

// The account server's database. Every failure throws DatabaseError.
class AccountStore {
public:
    static constexpr int kDistricts = 6;

    explicit AccountStore(const std::filesystem::path& file);

    // Makes the account, with a name of its own, unless it exists.
    void Meet(std::string_view userid);
    MyDataObject Account(std::string_view userid);
    // The boards count the most days that any run has reached: a save tells the days of the run under way, each
    // night survived after it adds one, and the run's end starts the count again.
    void Save(std::string_view userid, std::string_view gameData, int days);
    void SurviveNight(std::string_view userid);
    void EndRun(std::string_view userid);
    void SetArea(std::string_view userid, int area);
    // False when another account has the name.
    bool Rename(std::string_view userid, std::string_view name);
    // False when the account has used the code before.
    bool Redeem(std::string_view userid, std::string_view code);
    void AddLog(std::string_view userid, std::string_view kind, int result);

    // The first hundred players, of one district or of all, and the asker's own row. No other row names its userid.
    RGetSurvivalDaysRankListData Players(std::string_view userid, std::optional<int> area);
    // By the days of all their players together.
    DistrictBoard Districts();

private:
    Database database_;
};
