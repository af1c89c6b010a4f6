/*
 * Runs a build menu card: it shows the price and a preview, explains the building on request, and
 * hands an affordable choice to JianZaoManager. The layout supplies the building id and the price.
 * Picking a card only records the choice and highlights the grid; no coins are taken here.
 */
#include "night_defence/build_menu/JianZhaoItem.h"

#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/build_menu/DragItem.h"
#include "night_defence/build_menu/JianZaoManager.h"
#include "night_defence/screen/NightPanelUI.h"

void JianZhaoItem::Bind(Binder& binder) {
    BIND(TxtXiaoHao, BtnXiangQing, BtnJianZhao, Preview, CoinXiaoHaoNumber);
    binder.Field(jianZhuInfo.JianZhaoID, "JianZhaoID");
}

void JianZhaoItem::Awake() {
    BtnXiangQing->OnClick([this] { OnClickXiangQing(); });
    BtnJianZhao->OnClick([this] { OnClickJianZhao(); });
    TxtXiaoHao->SetNumber(CoinXiaoHaoNumber);
}

void JianZhaoItem::OnEnable() {
    // The preview is filled on each showing, so it follows the building's present level. An id
    // without a row leaves the preview as it was.
    if (const auto* row = JianZaoManager::RowOf(jianZhuInfo.JianZhaoID)) Preview->SetNameHpInfo(*row);
}

void JianZhaoItem::OnClickXiangQing() const {
    PlayClick();
    GameUI& game = *GameUI::instance;
    switch (jianZhuInfo.JianZhaoID) {
        case BuildingId::kArrowTower: return game.ShowConmmonUIInfo("箭塔", "攻速快，但是攻击力低");
        case BuildingId::kCannonTower: return game.ShowConmmonUIInfo("炮塔", "攻速慢，但是攻击力高");
        case BuildingId::kWall: return game.ShowConmmonUIInfo("围墙", "延缓怪物的进攻速度");
        default: return;
    }
}

void JianZhaoItem::OnClickJianZhao() const {
    PlayClick();
    // Having exactly the price is enough: 100 coins pass for a cost of 100. Too few leave the
    // earlier pick untouched.
    if (Market().MarketCoin < CoinXiaoHaoNumber) return GameUI::ShowPop(Config::JinBiBuZhu);
    JianZaoManager& manager = JianZaoManager::Instance();
    manager.Current_Select_ItemID = jianZhuInfo.JianZhaoID;
    manager.Is_Cureent = true;
    manager.jianZhuInfo = jianZhuInfo;
    // Looks the row up from Current_Select_ItemID, so the id must be stored first.
    manager.CurrentJianZaoItem();
    NightPanelUI::Instance->Highlight_Image();
}
