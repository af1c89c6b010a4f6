/*
 * Answers the requests of a local web server: paths under /v1/ are signed calls answered in JSON,
 * and the others are pages read from the asset folder. Answer checks the signature and the user id
 * once, then passes the call to one method per path. RealName leaves a marker file for each
 * admitted user and Login looks for it, so a registration outlasts the process. The origin alone
 * changes after construction, which is why it has a lock.
 */
#include "stand_ins/maker_api/MakerApi.h"

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "engine/data/Json.h"
#include "services/maker/MD5Creator.h"
#include "services/maker/MakerRecords.h"
#include "stand_ins/Files.h"
#include "stand_ins/RandomHex.h"
#include "stand_ins/maker_api/IdNumber.h"

namespace {

constexpr size_t kKeyLength = 32;
constexpr int kOnlyUser = 1;
constexpr int kYoungestPlayer = 16;
constexpr const char* kPoster = "/Poster.png";

// The list form, which lets the player try again.
std::string Rejected(std::string message) {
    return ToJson(MakerRealNameRe{.data = std::vector<MakerRealNameData>{}, .msg = std::move(message)});
}

// The decided form: its data is one object instead of a list, with 1 for admitted and 0 for turned
// away.
std::string Verdict(bool mayPlay, const std::string& message) {
    return ToJson(MakerRealNameRe1{kMakerSuccess, MakerRealNameData{mayPlay ? 1 : 0, message}, message});
}

}  // namespace

// The key is drawn anew for each object, so a signature made with an earlier one no longer
// matches; Key() gives the current one.
MakerApi::MakerApi(std::filesystem::path dataDir, std::filesystem::path assetDir, const BuildSettings& settings)
    : dataDir_(std::move(dataDir)),
      assetDir_(std::move(assetDir)),
      settings_(settings.stand_ins),
      packageId_(std::to_string(settings.maker_package_id)),
      key_(RandomHex(kKeyLength)) {}

LocalServer::Response MakerApi::Answer(const LocalServer::Request& request) const {
    if (!request.path.starts_with("/v1/")) return Resource(request.path);

    // A copy, because looking a name up with [] adds it as empty text when it is absent, and the
    // request is const.
    Query query = request.query;
    const auto userId = ParseNumber<int>(query["user_id"]);
    if (!IsSigned(query) || !userId) return {403, ToJson(MakerLoginRe{.msg = "签名错误"})};
    // User 0 is logged in as user 1; another id comes back as it was sent.
    if (request.path == "/v1/user/login") return {.body = Login(*userId == 0 ? kOnlyUser : *userId)};
    if (request.path == "/v1/user/setidcard") return {.body = RealName(*userId, query)};
    if (request.path == "/v1/activity") return {.body = Activity()};
    return {404};
}

bool MakerApi::IsSigned(Query& query) const {
    return query["package_id"] == packageId_ &&
           query["sign"] == MD5Creator::GenerateSignature(packageId_, query["time"], key_);
}

std::string MakerApi::Login(int userId) const {
    const bool needsRealName = settings_.need_real_name && !exists(RegisteredMark(userId));
    return ToJson(MakerLoginRe{kMakerSuccess, MakerLoginData{needsRealName ? 1 : 0, std::to_string(userId)}});
}

std::string MakerApi::RealName(int userId, Query& query) const {
    // The age is taken at the request's own time. A time that is no number counts as 0, the start
    // of 1970, so that a later birthday lies in the future and is rejected.
    const auto age = AgeOfHolder(query["id_card"], ParseNumber<std::int64_t>(query["time"]).value_or(0));
    if (!age || query["true_name"].empty()) return Rejected("姓名或身份证号有误，请检查后重试");
    // No marker is written here, so the next login asks for registration again.
    if (*age < kYoungestPlayer) return Verdict(false, fmt::format("本游戏适合年满{}周岁的玩家", kYoungestPlayer));
    WriteWholeFile(RegisteredMark(userId), "");
    return Verdict(true, "认证成功");
}

std::string MakerApi::Activity() const {
    std::vector<MakerActivityData> banners;
    // The lock is held just for this copy, not while the answer is built.
    const std::string poster = [this] {
        const std::scoped_lock lock(originLock_);
        return origin_ + std::string(kPoster);
    }();
    for (const auto& [picture, page] : settings_.banners) {
        banners.push_back({picture.empty() ? poster : picture, page});
    }
    return ToJson(MakerActivityRe{kMakerSuccess, std::move(banners)});
}

// By a fixed list, so that no request can name another file.
LocalServer::Response MakerApi::Resource(const std::string& path) const {
    const bool isPage = path == "/protocol.html" || path == "/privacy.html" || path == "/sdk_list.html";
    if (!isPage && path != kPoster && path != "/page.css") return {404};
    const char* type = isPage ? "text/html;charset=utf-8" : path == kPoster ? "image/png" : "text/css";
    // The leading slash has to go: joined to a folder, an absolute path would replace it.
    return {200, ReadWholeFile(assetDir_ / "pages" / path.substr(1)), type};
}

std::filesystem::path MakerApi::RegisteredMark(int userId) const {
    return dataDir_ / fmt::format("registered_{}", userId);
}
