#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

enum class EM_MakerMsgType { Login, RealName, Activity };

// The client of the maker's web API. Handlers also run after a failed exchange, with an empty text or an error page.
class MakerSDK : public Component {
public:
    using Handler = std::function<void(const std::string& reply)>;

    static inline Handle<MakerSDK> Instance;

    void Awake() override;
    void Start() override;

    void Login(Handler callback) const;
    static void RealNameCheck(std::string_view shenfenzheng, std::string_view name, Handler callback);
    static void ActivityJump(Handler callback);

private:
    std::string UserId = "0";
};
