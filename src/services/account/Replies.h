#pragma once

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/data/Record.h"

// What the account server answers, as far as the game reads it.

namespace ErrorCode {
inline constexpr const char* kOk = "OK";
inline constexpr const char* kNameViolation = "Name Violation";
inline constexpr const char* kNameRepeat = "Name Repeat";
inline constexpr const char* kCodeInvalid = "Redeem Code Invalid";
// The stand-in's answer to a player who asks again for a code that they have spent: its gifts once more, which the game
// takes only when it never had the first answer.
inline constexpr const char* kCodeSpent = "Redeem Code Spent";

inline bool IsError(const std::string& code) {
    return !code.empty() && code != kOk;
}
}  // namespace ErrorCode

template <class Data>
struct Reply {
    int code = 0;
    std::string msg;
    std::optional<Data> data;
    RECORD(code, msg, data)
};

struct MyDataObject {
    int ads_free = 0;
    std::string error_code, game_data, name, userid;
    RECORD(ads_free, error_code, game_data, name, userid)
};

struct RSetNameData {
    std::string error_code;
    RECORD(error_code)
};

struct RankLidtData {
    std::string name;
    int area = 0;
    int rank = 0;  // negative beyond the listed places
    int survival_days = 0;
    std::string userid;
    RECORD(name, area, rank, survival_days, userid)
};

struct RankDistirctData {
    int area = 0, rank = 0, survival_days = 0, update_time = 0;
    RECORD(area, rank, survival_days, update_time)
};

// Rows in the order in which they are shown; the keys mean nothing.
using PlayerBoard = tsl::ordered_map<std::string, RankLidtData>;
using DistrictBoard = tsl::ordered_map<std::string, RankDistirctData>;

struct RGetSurvivalDaysRankListData {
    PlayerBoard all_rank_list;
    RankLidtData all_rank_owner_data;
    std::string error_code;
    RECORD(all_rank_list, all_rank_owner_data, error_code)
};

struct RGetGetAreaRankList {
    DistrictBoard all_rank_list;
    std::string error_code;
    RECORD(all_rank_list, error_code)
};

struct UseRedeemCodeDataItem {
    std::string cid;    // an item id, or the recruit row of a member of staff
    std::string index;  // the amount
    std::string type;   // "100" for staff
    RECORD(cid, index, type)
};

struct UseRedeemCodeDataObject {
    std::string error_code;
    std::vector<UseRedeemCodeDataItem> drop_items;
    RECORD(error_code, drop_items)
};

struct ReServerTimeData {
    std::string error_code, timestamp;
    RECORD(error_code, timestamp)
};

using MyResponseObject = Reply<MyDataObject>;
using ReSetName = Reply<RSetNameData>;
using ReGetSurvivalDaysRankList = Reply<RGetSurvivalDaysRankListData>;
using ReGetGetAreaRankList = Reply<RGetGetAreaRankList>;
using UseRedeemCodeMsgData = Reply<UseRedeemCodeDataObject>;
