#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// The account server's only client. Every operation returns at once; its handler runs later, and only on status 200.
class NetManager : public Component {
public:
    using Handler = std::function<void(const std::string& reply)>;

    static inline Handle<NetManager> Instance;

    void Awake() override;

    // No login to come can put the online save in the place of this device's record, nor be harmed by an upload.
    static bool OnlineSaveSettled();

    void Login(const std::string& ID, Handler callback);
    void TapLogin(const std::string& strTapBack, Handler callback, const std::string& UserID);
    // Uploads the main save record, unless the online save has yet to be considered.
    void SaveGameDate(Handler callback = {});
    void SetArea(int Area);
    // Sends RankManager's Play_Name.
    void SetName(Handler callback);
    void GetSurvivalDaysRankList(Handler callback);
    void GetAreaRankList(Handler callback);
    void GetAreaSurvivalDaysRankList(int Area, Handler callback);
    void UseRedeemCode(const std::string& Redeem_code, Handler callback);
    // The ending's id, or 0 for none.
    void SetAddGameOverLog(int Result_id);
    void SetAddSurvivalDaysLog();
    void GetServerTime(Handler callback);

    // The server's own id for the player: the first one that a device is given stays.
    void SetUseId(const std::string& ID);
    const std::string& GetUseId() const { return UserId; }

private:
    // What of the exchange goes into the log. The player's userid, in every request, shows only as its end.
    enum class Logged { Everything, RequestOnly, Nothing };
    // `shown` is what the log has of the request in its place, if anything.
    void PostMsg(std::string msg, Handler callback, Logged logged = Logged::Everything, std::string_view shown = {});

    std::string _url;
    std::string UserId;
};
