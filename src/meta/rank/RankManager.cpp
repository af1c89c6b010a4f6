/*
 * Fetches the boards from the server and keeps the player's name on them up to date. AskForBoard
 * starts a chain: the players' reply is stored and opens the window, and only then is the
 * districts' board requested. AskForDistrict hands its reply to the window without storing it.
 * Whether the free rename is used up is remembered by a key in the preferences.
 */
#include "meta/rank/RankManager.h"

#include "business_day/MainView.h"
#include "business_day/events/BtnEvent.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "meta/rank/RankView.h"
#include "services/Exchange.h"
#include "services/account/NetManager.h"

namespace {

constexpr std::string_view kFreeRenameUsedKey = "IsFirstDetection";

void UnlockDayScreenButton() {
    // The reply may arrive when there is no day screen, or one without this button; both cases are
    // passed over.
    if (!MainView::Instance) return;
    if (Node* button = MainView::Instance->Event_Cont->Find("Btn_Rank")) button->Require<BtnEvent>().StopAllCor();
}

}  // namespace

void RankManager::AskForBoard() {
    NetManager::Instance->GetSurvivalDaysRankList([](const std::string& reply) { Instance().Get_DaysRankList(reply); });
}

void RankManager::AskForDistrict(int area) {
    NetManager::Instance->GetAreaSurvivalDaysRankList(area, &RankManager::Get_AreaSurvivalDaysRankList);
}

void RankManager::Get_DaysRankList(const std::string& Obj) {
    const auto board = ReadReply<ReGetSurvivalDaysRankList>(Obj);
    // A reply that cannot be read or has no data leaves the stored board as it was and opens no
    // window.
    if (!board || !board->data) return;
    reGetSurvivalDaysRankList = *board->data;
    RankView::Instance->SetActive(true);
    NetManager::Instance->GetAreaRankList([](const std::string& reply) { Instance().Get_AreaRankList(reply); });
    UnlockDayScreenButton();
}

void RankManager::Get_AreaRankList(const std::string& Obj) {
    Log::Info("得到回调");
    const auto board = ReadReply<ReGetGetAreaRankList>(Obj);
    if (board && board->data) reGetAreaRankList = *board->data;
}

void RankManager::Get_AreaSurvivalDaysRankList(const std::string& Obj) {
    const auto board = ReadReply<ReGetSurvivalDaysRankList>(Obj);
    if (board && board->data) RankView::Instance->ShowDistrictPlayers(board->data->all_rank_list);
}

void RankManager::Rename(const std::string& name) {
    // The player's own data is held twice, in the panel's copy and in the board, and both must get
    // the name.
    PlayData.name = reGetSurvivalDaysRankList.all_rank_owner_data.name = name;
    PlayerBoard& rows = reGetSurvivalDaysRankList.all_rank_list;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // IsThePlayer does not look at names, so changing them during the walk does not alter
        // which rows match.
        if (IsThePlayer(row->second)) row.value().name = name;
    }
}

// A server names the userid in the player's own rows alone, so a row without one is somebody else's. The place is
// the last resort, and can mislead: players share places, and a district's board counts its own.
bool RankManager::IsThePlayer(const RankLidtData& row) const {
    if (!PlayData.userid.empty()) return row.userid == PlayData.userid;
    // A place below 1 identifies nobody; without this check, every row with place 0 would match a
    // player at 0.
    return PlayData.rank > 0 && row.rank == PlayData.rank;
}

bool RankManager::Is_The_Second_Detectio() {
    // True while the free rename is still to be had. Only the key's presence counts, not its
    // value.
    return !Game::Current().Prefs().HasKey(kFreeRenameUsedKey);
}

void RankManager::Save_Date() {
    Game::Current().Prefs().SetInt(kFreeRenameUsedKey, 1);
}

void RankManager::MakeNextRenameFree() {
    Game::Current().Prefs().DeleteKey(kFreeRenameUsedKey);
}
