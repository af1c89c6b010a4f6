/*
 * Leads the player through the store's login and logs the state of the store account. Init asks
 * for a token first: with a token and a stored id it is done at once, otherwise it goes on to
 * LoginByTapAppAsync. The store answers through handlers, so each step starts inside the answer to
 * the one before.
 */
#include "services/store/TapSDKBuilder.h"

#include <memory>
#include <utility>

#include "core/BuildSettings.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "engine/Game.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "services/Exchange.h"
#include "services/store/StorePlatform.h"

namespace {

using Action = TapSDKBuilder::Action;
using Answer = StorePlatform::Answer;

StorePlatform& Store() {
    auto* store = Game::Current().Find<StorePlatform>();
    if (!store) throw FatalError("The game was started without a store platform.", Fault::Other);
    return *store;
}

// The action sits behind a shared pointer because copies of the returned function must share one
// "already run" state. A login can succeed and its profile request still fail, which starts a
// second login; if that succeeds too, the action is found empty and nothing runs twice.
Action AtMostOnce(Action action) {
    return [pending = std::make_shared<Action>(std::move(action))] {
        // Emptied before it runs, so a call made from within the action finds nothing left to do.
        if (*pending) std::exchange(*pending, nullptr)();
    };
}

void LogProfile(const Action& onFailure) {
    Store().FetchProfile([onFailure](const Answer& profile) {
        if (!profile.error) return Log::Info("TapTap 登录成功 profile: {}", Loggable(profile.value));
        if (onFailure) onFailure();
    });
}

}  // namespace

void TapSDKBuilder::Init(Action callBack) {
    const auto& settings = Game::Current().Own<BuildSettings>();
    Store().Init(settings.store_client_id, settings.store_client_token, settings.store_url,
                 StorePlatform::RegionType::CN);

    Store().GetAccessToken([loggedIn = AtMostOnce(std::move(callBack))](const Answer& token) {
        // The empty onFailure ends the chain, so Init tries two logins at the most.
        const Action lastAttempt = [loggedIn] { LoginByTapAppAsync(loggedIn, {}); };
        if (token.error) return lastAttempt();
        // A token alone is not enough, because the game knows the player by the stored id, which
        // only a login brings.
        if (LocalDataMgr::Get_TapID().empty()) return LoginByTapAppAsync(loggedIn, lastAttempt);
        loggedIn();
    });
}

void TapSDKBuilder::LoginByTapAppAsync(Action callBack, Action onFailure) {
    Store().Login([callBack = std::move(callBack), onFailure = std::move(onFailure)](const Answer& user) {
        if (user.error) {
            Log::Info("encounter exception:{} message:{}", user.error->code, Loggable(user.error->message));
            // Returns before LogProfile, so cancelling leads to no further attempt and the
            // callback stays unrun.
            if (user.error->code == StorePlatform::kLoginCancelled) return Log::Info("登录取消");
        } else {
            // Saved before the callback, so that whatever it starts can already read the id
            // through Get_TapID.
            LocalDataMgr::Login_Data_UserId(user.value);
            callBack();
        }
        LogProfile(onFailure);
    });
}

void TapSDKBuilder::AntiAddictionInit() {
    const auto& settings = Game::Current().Own<BuildSettings>();
    Store().InitAntiAddiction(settings.store_client_id, false, [](int code, const std::string& message) {
        if (code == StorePlatform::kPlayTimeUsedUp) return ShowToast(Config::FangChenMi);
        Log::Info("code: {} error Message: {}", code, message);
    });
}

void TapSDKBuilder::GetLoginStateAsync() {
    Store().GetAccessToken([](const Answer& token) {
        if (token.error) return Log::Info("当前未登录");
        Log::Info("已登录");
        // A token whose profile cannot be fetched logs both lines, first logged in and then not
        // logged in.
        Store().FetchProfile([](const Answer& profile) {
            if (profile.error) Log::Info("当前未登录");
        });
    });
}

void TapSDKBuilder::ChechLoginStateAsync() {
    Log::Info("{}", Store().HasCurrentUser() ? "已登录" : "当前未登录");
}

void TapSDKBuilder::GetUserMessageAsync() {
    Store().FetchProfile([](const Answer& profile) {
        if (!profile.error) Log::Info("profile: {}", Loggable(profile.value));
    });
}

void TapSDKBuilder::LogOutAsync() {
    Store().Logout();
}
