#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Record.h"

struct BannerSetting {
    std::string img_url;  // empty: the stand-in's own poster
    std::string jump_url;
    RECORD(img_url, jump_url)
};

// How the local stand-ins behave.
struct StandInSettings {
    bool need_real_name = false;
    std::vector<BannerSetting> banners;
    std::string store_login = "accept";  // or "cancel", or "fail"
    std::string store_account;           // empty: an id made once for the data folder
    std::vector<std::string> ad_free_accounts;
    RECORD(need_real_name, banners, store_login, store_account, ad_free_accounts)
};

// The `--config` file, reached as Game::Current().Own<BuildSettings>(). A service without a URL is served by its
// stand-in, which fills the URL in when it starts.
struct BuildSettings {
    // Throws std::runtime_error, naming the file and what is wrong in it.
    static BuildSettings Load(const std::filesystem::path& file);

    std::string account_url;                                   // the whole endpoint: http://host:54322/user
    std::string test_account_id = "0123456789abcdef01234567";  // who plays under --no-sdk

    std::string maker_url;           // an origin
    std::string maker_resource_url;  // the origin of the agreement pages
    int maker_package_id = 1;
    std::string maker_key;

    std::string store_client_id, store_client_token, store_url;
    std::string ad_app_id, ad_app_key;
    std::string ad_placement_id = "b0000000000001";

    StandInSettings stand_ins;

    RECORD(account_url, test_account_id, maker_url, maker_resource_url, maker_package_id, maker_key, store_client_id,
           store_client_token, store_url, ad_app_id, ad_app_key, ad_placement_id, stand_ins)
};
