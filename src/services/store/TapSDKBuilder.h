#pragma once

#include <functional>

// The way from the title screen's login button through the store's login.
class TapSDKBuilder {
public:
    using Action = std::function<void()>;

    // Logs in to the store if that is needed. `callBack` runs at most once, and only when the player is logged in.
    static void Init(Action callBack);

private:
    // A failure other than the player's own cancelling runs `onFailure`.
    static void LoginByTapAppAsync(Action callBack, Action onFailure);
};
