#include "core/save/LocalDataMgr.h"

#include "core/BuildSettings.h"
#include "core/flow/LoginUI.h"
#include "core/tables/DataManager.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "meta/rank/RankManager.h"
#include "services/Exchange.h"
#include "services/account/NetManager.h"
#include "services/account/Replies.h"
#include "services/gifts/ActivateManager.h"
#include "services/login/ActivityManager.h"
#include "services/maker/MakerRecords.h"
#include "services/maker/MakerSDK.h"

namespace {

constexpr std::string_view kStoreUserIdKey = "TapID";
constexpr std::string_view kMakerUserIdKey = "MakerUserID";

}  // namespace

// The id is the only credential that the account server asks for, so the log shows no more of it than its end.
std::string LocalDataMgr::Get_TapID() {
    Game& game = Game::Current();
    std::string id;
    if (game.Prefs().HasKey(kStoreUserIdKey)) {
        id = game.Prefs().GetString(kStoreUserIdKey);
    } else {
        Log::Info("TapID is Null");
        if (Data().bIsNoSDK) id = game.Own<BuildSettings>().test_account_id;
    }
    Log::Conceal(id);
    return id;
}

void LocalDataMgr::Login_Data_UserId(std::string_view userId) {
    Log::Conceal(userId);
    if (!userId.empty()) Game::Current().Prefs().SetString(kStoreUserIdKey, userId);
}

int LocalDataMgr::MakerUserID() {
    return Game::Current().Prefs().GetInt(kMakerUserIdKey);
}

void LocalDataMgr::SaveMakerUserID(int id) {
    Game::Current().Prefs().SetInt(kMakerUserIdKey, id);
}

bool LocalDataMgr::NeedsMakerLogin() const {
    return !Data().bIsNoSDK && !bIsServerOpen;
}

void LocalDataMgr::MakerLoginCallBack(const std::string& reply) {
    Log::Info("Maker登录");
    LoginUI& title = *LoginUI::Instance;
    const auto login = ReadReply<MakerLoginRe>(reply);
    if (!login) {
        bIsRealCheckAccept = false;
        LoginUI::ShowPop("实名未通过");
        return title.LOGINMASK->SetActive(false);
    }

    if (const auto id = login->data ? ParseNumber<int>(login->data->user_id) : std::nullopt) SaveMakerUserID(*id);
    bIsServerOpen = login->status == kMakerSuccess && login->data;
    bIsRealCheckAccept = bIsServerOpen && login->data->need_real_name != 1;
    if (!bIsServerOpen) {
        Log::Warning("{}", Loggable(login->msg));
        return title.LOGINMASK->At<Text>("Txt_Status").SetText("服务器暂未开放\n请稍后重新打开游戏");
    }

    title.LOGINMASK->SetActive(false);
    if (!bIsRealCheckAccept) return title.antiaddictionView->SetActive(true);
    MakerSDK::ActivityJump(&LocalDataMgr::MakerActivityJump);
}

void LocalDataMgr::MakerActivityJump(const std::string& reply) {
    Log::Info("Maker活动弹脸");
    const auto activities = ReadReply<MakerActivityRe>(reply);
    if (!activities || !activities->data) return;

    ActivityManager& banners = ActivityManager::Instance();
    for (const MakerActivityData& activity : *activities->data) {
        banners.lstImagPaths.push_back(activity.img_url);
        banners.lstUrls.push_back(activity.jump_url);
    }
    banners.Init();
}

void LocalDataMgr::Login_CallBack(const std::string& reply) {
    Log::Info("执行登入代码");
    // It names the account.
    const auto login = ReadReply<MyResponseObject>(reply, Secrecy::Secret);
    if (!login || !login->data) return;

    const MyDataObject& account = *login->data;
    // A refusal says nothing of the account; taking it for a new one would give up the online save for good.
    if (ErrorCode::IsError(account.error_code) && account.userid.empty() && account.game_data.empty()) return;
    NetManager::Instance->SetUseId(account.userid);
    LoginUI::Instance->SetFree_Ads(account.ads_free);
    const bool considered = OnlineSaveConsidered();
    Login_Data(account.game_data);
    RankManager::Instance().Play_Name = account.name;
    // The codes typed before this login waited for it.
    if (!considered) ActivateManager::AskAgainForPending();
}

bool LocalDataMgr::SaveTotal(std::function<void(const std::string&)> callback) {
    // The player asked for it, so a failure is told even amid a spell of failures that was told already, and the
    // upload's answer is no word of success for a save that this device did not keep.
    const bool wasFailing = failing_;
    const bool stored = Save_locality_Data();
    if (!stored && wasFailing) SaveFailed.Fire();
    NetManager::Instance->SaveGameDate([stored, callback = std::move(callback)](const std::string& reply) {
        if (stored && callback) callback(reply);
    });
    return stored;
}
