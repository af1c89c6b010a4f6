#include "services/account/NetManager.h"

#include "core/BuildSettings.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/Game.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "meta/rank/RankManager.h"
#include "services/Exchange.h"
#include "services/account/Requests.h"

namespace {

constexpr std::string_view kServerUserIdKey = "user_id";

std::string Player() {
    return LocalDataMgr::Get_TapID();
}

// Shown only by its end. A player who has never logged in has no id, and an empty line would say nothing.
void LogUserId(const std::string& id) {
    Log::Conceal(id);
    if (!id.empty()) Log::Info("{}", id);
}

}  // namespace

// Until a login has been answered, the server may keep a game that this device has never seen, or one that stands in
// for the device's own unreadable save. The test account never logs in, and has nothing to lose.
bool NetManager::OnlineSaveSettled() {
    if (Saves().OnlineSaveConsidered()) return true;
    return Data().bIsNoSDK && Player() == Game::Current().Own<BuildSettings>().test_account_id;
}

void NetManager::Awake() {
    Instance = this;
    _url = Game::Current().Own<BuildSettings>().account_url;
    UserId = Game::Current().Prefs().GetString(kServerUserIdKey);
    LogUserId(UserId);
}

// The reply names the account, in the server's own words, so it is not logged.
void NetManager::Login(const std::string& ID, Handler callback) {
    Log::Conceal(ID);
    LogUserId(UserId);
    PostMsg(ToJson(PostLogin{"Login", {.userid = ID}}), std::move(callback), Logged::RequestOnly);
}

void NetManager::TapLogin(const std::string& strTapBack, Handler callback, const std::string& UserID) {
    LogUserId(UserID);
    const PostLogin request{"Login", {.userid = UserID, .taptap_accesstoken = strTapBack}};
    PostMsg(ToJson(request), std::move(callback), Logged::Nothing);
}

void NetManager::SaveGameDate(Handler callback) {
    if (!OnlineSaveSettled()) return Log::Warning("Nothing is uploaded before the first login has been answered");
    std::string save = Saves().MarketJson();
    // The save is the player's whole game, tens of kilobytes at every upload: the log has the request with its size.
    const std::string shown =
        ToJson(PosGameDate{"SaveGameData", {fmt::format("({} bytes)", save.size()), Player(), Market().CurrentDay}});
    Log::Info("{}", shown);
    PostMsg(ToJson(PosGameDate{"SaveGameData", {std::move(save), Player(), Market().CurrentDay}}), std::move(callback),
            Logged::Everything, shown);
}

void NetManager::SetArea(int Area) {
    PostMsg(ToJson(ReGetAreaSurvivalDaysRankList{"SetArea", {Player(), Area}}), {});
}

void NetManager::SetName(Handler callback) {
    PostMsg(ToJson(PostSetName{"SetName", {Player(), RankManager::Instance().Play_Name}}), std::move(callback));
}

void NetManager::GetSurvivalDaysRankList(Handler callback) {
    PostMsg(ToJson(PostGetSurvivalDaysRankList{"GetSurvivalDaysRankList", {Player()}}), std::move(callback));
}

void NetManager::GetAreaRankList(Handler callback) {
    PostMsg(ToJson(PostGetSurvivalDaysRankList{"GetAreaRankList", {Player()}}), std::move(callback));
}

void NetManager::GetAreaSurvivalDaysRankList(int Area, Handler callback) {
    const ReGetAreaSurvivalDaysRankList request{"GetAreaSurvivalDaysRankList", {Player(), Area}};
    PostMsg(ToJson(request), std::move(callback));
}

void NetManager::UseRedeemCode(const std::string& Redeem_code, Handler callback) {
    PostMsg(ToJson(PostUseRedeemCode{"UseRedeemCode", {Player(), Redeem_code}}), std::move(callback));
}

void NetManager::SetAddGameOverLog(int Result_id) {
    PostMsg(ToJson(PostAddGameOverLog{"AddGameOverLog", {Player(), Result_id}}), {});
}

void NetManager::SetAddSurvivalDaysLog() {
    PostMsg(ToJson(PostAddSurvivalDaysLog{"AddSurvivalDaysLog", {Player()}}), {});
}

void NetManager::GetServerTime(Handler callback) {
    PostMsg(ToJson(PostGetServerTime{"GetServerTime", "0"}), std::move(callback));
}

void NetManager::SetUseId(const std::string& ID) {
    Preferences& prefs = Game::Current().Prefs();
    if (prefs.HasKey(kServerUserIdKey)) return;
    Log::Conceal(ID);
    UserId = ID;
    prefs.SetString(kServerUserIdKey, ID);
}

void NetManager::PostMsg(std::string msg, Handler callback, Logged logged, std::string_view shown) {
    const Secrecy secrecy = logged == Logged::Everything ? Secrecy::Open : Secrecy::Secret;
    const bool carriesToken = logged == Logged::Nothing;
    if (shown.empty()) shown = msg;
    if (!carriesToken) Log::Info("msg:{}", shown);
    // The stand-in's key rides in the query.
    Log::Info("发送 URL：{}", Loggable(std::string_view(_url).substr(0, _url.find('?'))));
    if (!carriesToken) Log::Info("发送内容：{}", shown);

    HttpRequest request{.url = _url, .body = std::move(msg), .headers = {kJsonContentType}};
    Game::Current().Http().Send(std::move(request), [secrecy, callback = std::move(callback)](const HttpReply& reply) {
        LogReply(reply, secrecy);
        if (callback && reply.Ok()) callback(reply.body);
    });
}
