#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Record.h"

// What the maker's API answers, as far as the game reads it.

inline constexpr int kMakerSuccess = 1;

template <class Data>
struct MakerReply {
    int status = 0;
    std::optional<Data> data;
    std::string msg;

    // Spelled out, because the C library owns the name that `status` has on the wire.
    void VisitFields(auto&& visit) { visit("errno, data, msg", status, data, msg); }
    void VisitFields(auto&& visit) const { visit("errno, data, msg", status, data, msg); }
};

struct MakerLoginData {
    int need_real_name = 0;
    std::string user_id;  // a decimal integer
    RECORD(need_real_name, user_id)
};

struct MakerRealNameData {
    int can_entry_game = 0;
    std::string msg;
    RECORD(can_entry_game, msg)
};

struct MakerActivityData {
    std::string img_url, jump_url;
    RECORD(img_url, jump_url)
};

using MakerLoginRe = MakerReply<MakerLoginData>;
// A verdict comes as an object; a request that got none is answered with a list.
using MakerRealNameRe1 = MakerReply<MakerRealNameData>;
using MakerRealNameRe = MakerReply<std::vector<MakerRealNameData>>;
using MakerActivityRe = MakerReply<std::vector<MakerActivityData>>;
