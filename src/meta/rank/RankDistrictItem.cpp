/*
 * Shows a district's place and days, and asks for that district's players when its button is
 * clicked.
 */
#include "meta/rank/RankDistrictItem.h"

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "meta/rank/RankManager.h"

void RankDistrictItem::Bind(Binder& binder) {
    RankRow::Bind(binder);
    BIND(Btn_Look);
}

void RankDistrictItem::Awake() {
    Btn_Look->OnClick(this, &RankDistrictItem::OnClick_Look);
}

void RankDistrictItem::Init(const RankDistirctData& data) {
    // Kept for the click, which comes later and needs the area.
    _Data = data;
    Show(data.rank, data.area, data.survival_days);
}

void RankDistrictItem::OnClick_Look() {
    Log::Info("点击查看");
    Log::Info("{}", _Data.area);
    RankManager::AskForDistrict(_Data.area);
}
