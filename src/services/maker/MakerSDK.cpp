/*
 * Sends the login, real-name and activity requests to the maker's API. All three go through
 * GetRequest, which signs the query, sends it and gives the body of the reply to the handler.
 * Start logs in without being asked when a login is needed, and LocalDataMgr takes the answer from
 * there.
 */
#include "services/maker/MakerSDK.h"

#include <array>

#include "core/BuildSettings.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/net/HttpClient.h"
#include "services/Exchange.h"
#include "services/maker/MD5Creator.h"

namespace {

// By EM_MakerMsgType.
constexpr std::array<std::string_view, 3> kPaths{"/v1/user/login?", "/v1/user/setidcard?", "/v1/activity?"};

struct Parameter {
    std::string_view name;
    std::string value;
    Secrecy secrecy = Secrecy::Open;
};

void GetRequest(EM_MakerMsgType kind, const std::vector<Parameter>& parameters, ReplyHandler callback) {
    Game& game = Game::Current();
    const auto& settings = game.Own<BuildSettings>();
    const std::string packageId = std::to_string(settings.maker_package_id);
    const std::string time = std::to_string(game.UnixTime());
    // The signature and the query must carry the same time text, so the clock is read once; a
    // second reading could fall in the next second and the two would disagree.
    const std::string sign = MD5Creator::GenerateSignature(packageId, time, settings.maker_key);

    std::string query = fmt::format("package_id={}&time={}&sign={}", packageId, time, sign);
    std::string loggedQuery = query;
    Secrecy secrecy = Secrecy::Open;
    for (const Parameter& parameter : parameters) {
        // Encoding keeps a value in one piece: a name typed as "a&b" would otherwise end at the
        // "&" and start another parameter.
        const std::string value = PercentEncoded(parameter.value);
        const bool secret = parameter.secrecy == Secrecy::Secret;
        query += fmt::format("&{}={}", parameter.name, value);
        // A secret leaves only its name in the log, as in "&id_card=", and a single one makes the
        // whole reply secret for LogReply.
        loggedQuery += fmt::format("&{}={}", parameter.name, secret ? "" : value);
        if (secret) secrecy = Secrecy::Secret;
    }

    // The enumerator is the index, so both orders must agree: RealName is 1 and picks
    // "/v1/user/setidcard?".
    const std::string address = settings.maker_url + std::string(kPaths[static_cast<size_t>(kind)]);
    Log::Info("msg:{}", loggedQuery);
    game.Http().Send(
        {.url = address + query, .headers = {kJsonContentType}},
        [loggedUrl = address + loggedQuery, secrecy, callback = std::move(callback)](const HttpReply& reply) {
            Log::Info("发送 URL：{}", loggedUrl);
            LogReply(reply, secrecy);
            if (callback) callback(reply.body);
        });
}

// Read anew for each call, because MakerLoginCallBack may save another id after Awake has filled
// UserId.
std::string StoredUserId() {
    return std::to_string(LocalDataMgr::MakerUserID());
}

}  // namespace

void MakerSDK::Awake() {
    Instance = this;
    UserId = StoredUserId();
    if (UserId != "0") Log::Info("{}", UserId);
}

void MakerSDK::Start() {
    if (Saves().NeedsMakerLogin()) Login([](const std::string& reply) { Saves().MakerLoginCallBack(reply); });
}

void MakerSDK::Login(Handler callback) const {
    GetRequest(EM_MakerMsgType::Login, {{"user_id", UserId}, {"game_version", Data().Version}}, std::move(callback));
}

void MakerSDK::RealNameCheck(std::string_view shenfenzheng, std::string_view name, Handler callback) {
    GetRequest(EM_MakerMsgType::RealName,
               {{"user_id", StoredUserId()},
                {"id_card", std::string(shenfenzheng), Secrecy::Secret},
                {"true_name", std::string(name), Secrecy::Secret}},
               std::move(callback));
}

void MakerSDK::ActivityJump(Handler callback) {
    GetRequest(EM_MakerMsgType::Activity, {{"user_id", StoredUserId()}}, std::move(callback));
}
