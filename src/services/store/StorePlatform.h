#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The store that the game is sold through, adopted by the game at start-up. Its handlers run on the main thread, at
// once or later.
class StorePlatform {
public:
    static constexpr int kLoginCancelled = 80002;
    static constexpr int kPlayTimeUsedUp = 1050;

    enum class RegionType { CN };
    struct Error {
        int code = 0;
        std::string message;
    };
    struct Answer {
        std::string value;
        std::optional<Error> error;
    };
    using Handler = std::function<void(const Answer&)>;
    using ResultHandler = std::function<void(int code, const std::string& message)>;

    virtual ~StorePlatform() = default;

    virtual void Init(std::string_view clientId, std::string_view clientToken, std::string_view serverUrl,
                      RegionType region) = 0;
    // Fails when no token is stored.
    virtual void GetAccessToken(Handler done) = 0;
    // Answers with the user's object id.
    virtual void Login(Handler done) = 0;
    // Answers with JSON.
    virtual void FetchProfile(Handler done) = 0;
    virtual bool HasCurrentUser() const = 0;
    virtual void Logout() = 0;
    // Starts the store's play-time limits, which report to `onResult` from then on.
    virtual void InitAntiAddiction(std::string_view gameId, bool showSwitchAccount, ResultHandler onResult) = 0;
};
