#pragma once

#include <functional>

// The way from the title screen's login button through the store's login.
class TapSDKBuilder {
public:
    using Action = std::function<void()>;

    // Logs in to the store if that is needed. `callBack` runs at most once, and only when the player is logged in.
    static void Init(Action callBack);

    // The rest of the store account, for a build whose store asks for it. The login needs none of these.
    static void AntiAddictionInit();
    static void GetLoginStateAsync();
    static void ChechLoginStateAsync();
    static void GetUserMessageAsync();
    static void LogOutAsync();

private:
    // A failure other than the player's own cancelling runs `onFailure`.
    static void LoginByTapAppAsync(Action callBack, Action onFailure);
};
