#pragma once

#include <string>

#include "engine/Singleton.h"
#include "services/account/Replies.h"

// The boards as the server last sent them, and the player's name on them.
class RankManager : public Singleton<RankManager> {
public:
    // What every rank button does. The window opens when the players' board arrives.
    static void AskForBoard();
    static void AskForDistrict(int area);

    // The server has taken the name: the stored boards show it too.
    void Rename(const std::string& name);
    bool IsThePlayer(const RankLidtData& row) const;

    // The first rename is free, and so is the one after a paid one that was refused.
    static bool Is_The_Second_Detectio();
    static void Save_Date();
    static void MakeNextRenameFree();

    std::string Play_Name;
    RankLidtData PlayData;     // the own-row panel's
    bool Is_LooK_Ads = false;  // the last rename was paid by a video
    RGetSurvivalDaysRankListData reGetSurvivalDaysRankList;
    RGetGetAreaRankList reGetAreaRankList;

private:
    void Get_DaysRankList(const std::string& Obj);
    void Get_AreaRankList(const std::string& Obj);
    static void Get_AreaSurvivalDaysRankList(const std::string& Obj);
};
