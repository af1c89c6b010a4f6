/*
 * Fills the rank window from boards that RankManager already holds. The two toggles choose between
 * the whole board and the districts, and each choice rebuilds the rows under Content through
 * ReplaceRows. ShowDistrictPlayers puts one district's players into the same list when their reply
 * arrives. The player's own row is drawn separately from RankManager's PlayData.
 */
#include "meta/rank/RankView.h"

#include "core/audio/MusicHelper.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "meta/rank/RankDistrictItem.h"
#include "meta/rank/RankItem.h"
#include "meta/rank/RankManager.h"

namespace {

// A board has a hundred places; a server that sends far more is not allowed to stall the game with them.
constexpr size_t kMostRows = 200;

// Row must offer Init for the board's values, and the template must carry a Row. Content must lie
// inside a ScrollView, which is used without a check.
template <class Row, class Board>
void ReplaceRows(Node& content, std::string_view rowTemplate, const Board& board) {
    content.DestroyChildren();
    for (const auto& [key, data] : board) {
        // Content was just emptied, so its child count serves as the row counter: a board of 250
        // entries stops after 200 rows.
        if (content.ChildCount() == kMostRows) break;
        Instantiate<Row>(rowTemplate, content).Init(data);
    }
    // Without this the new board would open at the old one's scroll position.
    content.GetInParents<ScrollView>()->ScrollToStart();
}

}  // namespace

void RankView::Bind(Binder& binder) {
    Instance = this;
    BIND(Content, Tog_Total, Tog_District, Txt_Title_Name, Btn_Close);
    BIND(Obj_Play, Txt_Play_Name, Txt_Play_Rank, Txt_Play_Day, Txt_Play_District, Btn_Edit);
    BIND(Obj_Amend, Txt_Name, Txt_Title_Detection, Btn_Sure, Btn_Ads_Sure, Btn_Amend_Close);
}

void RankView::Awake() {
    Tog_Total->OnChange(this, &RankView::OnClick_Total);
    Tog_District->OnChange(this, &RankView::OnClick_District);
    Btn_Close->OnClick(this, &RankView::OnClick_Close);
    BindRenameButtons();
}

void RankView::OnEnable() {
    // The window reopens without the rename dialog, even if it was closed with the dialog open.
    Obj_Amend->SetActive(false);
}

void RankView::Start() {
    OnClick_Total(true);
}

void RankView::OnClick_Total(bool on) {
    // The toggle reports being switched off as well, and only switching on should load a board.
    if (!on) return;
    Log::Info("总榜跟新");
    RankManager& ranks = RankManager::Instance();
    Gencent_Item(ranks.reGetSurvivalDaysRankList.all_rank_list);
    // PlayData has to be replaced before update_Play_Data, which reads it.
    ranks.PlayData = ranks.reGetSurvivalDaysRankList.all_rank_owner_data;
    update_Play_Data();
}

void RankView::OnClick_District(bool on) {
    if (!on) return;
    Log::Info("地区排行榜跟新");
    Gencent_Distirct_Item(RankManager::Instance().reGetAreaRankList.all_rank_list);
}

void RankView::ShowDistrictPlayers(const PlayerBoard& players) {
    // The player may have gone back to the whole board while the reply was on its way.
    if (Tog_District->IsOn()) Gencent_Item(players);
}

void RankView::Gencent_Item(const PlayerBoard& dic) {
    Txt_Title_Name->SetActive(true);
    ReplaceRows<RankItem>(*Content, "Prefabs/Item/Item_Rank", dic);
}

void RankView::Gencent_Distirct_Item(const DistrictBoard& dic) {
    Txt_Title_Name->SetActive(false);
    ReplaceRows<RankDistrictItem>(*Content, "Prefabs/Item/Item_District_Rank", dic);
}

void RankView::update_Play_Data() {
    const RankLidtData& own = RankManager::Instance().PlayData;
    // An empty userid hides the whole row; the texts are still set.
    Obj_Play->SetActive(!own.userid.empty());
    Txt_Play_Name->SetText(RankRow::NameText(own.name));
    Txt_Play_Day->SetText(RankRow::DaysText(own.survival_days));
    Txt_Play_District->SetText(Data().Get_District(own.area));
    // A negative rank means no place on the board and reads "100+", while 12 reads "12".
    Txt_Play_Rank->SetText(own.rank < 0 ? "100+" : std::to_string(own.rank));
}

void RankView::OnClick_Close() {
    PlayClick();
    SetActive(false);
}
