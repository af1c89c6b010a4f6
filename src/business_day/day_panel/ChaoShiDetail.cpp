/*
 * Fills the shop summary with level, health, staff, defence and the state of three teams, reading
 * all of it from the save data on each call and keeping no copy.
 */
#include "business_day/day_panel/ChaoShiDetail.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void ChaoShiDetail::Bind(Binder& binder) {
    BIND(TxtMarketLevel, TxtMarketHp, TxtYuanGongNumber, TxtFangYuNumber, TxtPaiQianOne, TxtPaiQianTwo,
         TxtPaiQianThree);
}

void ChaoShiDetail::UpdateChaoShiDetailInfo() {
    const MarKetInfo& market = Market();
    TxtMarketLevel->SetText(Format("{0}{1}", Config::TxtMarketLevel, market.MarketLevel));
    TxtMarketHp->SetText(Format(Config::TxtMarketHp, market.CurrentMarketHp, market.MaxHp));
    TxtYuanGongNumber->SetText(
        Format(Config::TxtYuanGongNumber, market.CurrentHasYuanGongList.size(), Saves().MaxYuanGongNumber));
    TxtFangYuNumber->SetText(Format(Config::TxtFangYuNumber, market.DefendMaxNum));

    const auto stateOf = [&](size_t team) {
        return market.PaiQianIngInfoList.size() < team ? Config::KongXian : Config::PaiQianZhong;
    };
    TxtPaiQianOne->SetText(Format("派遣队1状态:{0}", stateOf(1)));
    TxtPaiQianTwo->SetText(Format("派遣队2状态:{0}", stateOf(2)));
    TxtPaiQianThree->SetText(Format("雇佣兵队状态:{0}", stateOf(3)));
}
