#pragma once

#include <filesystem>

#include "core/BuildSettings.h"
#include "services/store/StorePlatform.h"

// A store with one user, whose id is made once for the data folder. It asks the player nothing.
class LocalStore : public StorePlatform {
public:
    LocalStore(const std::filesystem::path& dataDir, StandInSettings settings);

    void Init(std::string_view, std::string_view, std::string_view, RegionType) override {}
    void GetAccessToken(Handler done) override;
    void Login(Handler done) override;
    void FetchProfile(Handler done) override;
    bool HasCurrentUser() const override { return loggedIn_; }
    void Logout() override { loggedIn_ = false; }
    // Its one user may play for as long as they like.
    void InitAntiAddiction(std::string_view, bool, ResultHandler) override {}

private:
    Answer Account() const;

    std::filesystem::path idFile_;
    StandInSettings settings_;
    bool loggedIn_ = false;
};
