/*
 * The JSON bodies that NetManager posts: a method name, and under data the fields that go with it.
 * Apart from the two logins, NetManager fills them by position, so the order of the members binds
 * the callers as well as the output.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/data/Record.h"

// What the account server is sent. Members go out in this order.

template <class Data>
struct Post {
    std::string method;
    Data data;
    RECORD(method, data)
};

struct PTapLoginData {
    std::string channel = "taptap";
    std::string userid;
    // TapLogin sets this; a plain Login leaves it without a value.
    std::optional<std::string> taptap_accesstoken;
    RECORD(channel, userid, taptap_accesstoken)
};

struct SaveData {
    // Both are strings, so swapping them would still compile and send the save as the userid. For
    // its log line, SaveGameDate puts the save's size in game_data instead.
    std::string game_data, userid;
    int survival_days = 0;
    RECORD(game_data, userid, survival_days)
};

struct PGetAreaSurvivalDaysRankList {
    std::string userid;
    int area = 0;
    RECORD(userid, area)
};

struct PSetNameData {
    std::string userid, name;
    RECORD(userid, name)
};

struct PGetSurvivalDaysRankListData {
    std::string userid;
    RECORD(userid)
};

struct PUseRedeemCodeData {
    std::string userid, redeem_code;
    RECORD(userid, redeem_code)
};

struct PAddGameOverLogData {
    std::string userid;
    int result_id = 0;
    RECORD(userid, result_id)
};

using PAddSurvivalDaysLogData = PGetSurvivalDaysRankListData;

using PostLogin = Post<PTapLoginData>;
using PosGameDate = Post<SaveData>;
using ReGetAreaSurvivalDaysRankList = Post<PGetAreaSurvivalDaysRankList>;  // a request, despite its name
using PostSetName = Post<PSetNameData>;
using PostGetSurvivalDaysRankList = Post<PGetSurvivalDaysRankListData>;
using PostUseRedeemCode = Post<PUseRedeemCodeData>;
using PostAddGameOverLog = Post<PAddGameOverLogData>;
using PostAddSurvivalDaysLog = Post<PAddSurvivalDaysLogData>;
using PostGetServerTime = Post<std::string>;
