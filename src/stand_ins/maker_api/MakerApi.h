#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "core/BuildSettings.h"
#include "stand_ins/LocalServer.h"

// The maker's web API and its agreement pages. Of a real-name registration it keeps only that there was one.
class MakerApi {
public:
    MakerApi(std::filesystem::path dataDir, std::filesystem::path assetDir, const BuildSettings& settings);

    // Where it is served, for the links that it hands out. The server's port is known only once it listens, so a
    // request from elsewhere may already be answered on the server's thread while this is set.
    void SetOrigin(std::string origin) {
        const std::scoped_lock lock(originLock_);
        origin_ = std::move(origin);
    }
    const std::string& Key() const { return key_; }

    LocalServer::Response Answer(const LocalServer::Request& request) const;

private:
    using Query = std::map<std::string, std::string>;

    bool IsSigned(Query& query) const;
    std::string Login(int userId) const;
    std::string RealName(int userId, Query& query) const;
    std::string Activity() const;
    LocalServer::Response Resource(const std::string& path) const;
    std::filesystem::path RegisteredMark(int userId) const;

    std::filesystem::path dataDir_, assetDir_;
    StandInSettings settings_;
    std::string packageId_, key_;
    mutable std::mutex originLock_;
    std::string origin_;
};
