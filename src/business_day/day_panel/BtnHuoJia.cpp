/*
 * Draws one shelf button of the stocking tab and moves goods between the warehouse and that shelf
 * when it is pressed. What it shows is read afresh from the shelf and from the tab's selected
 * stack whenever SetHuoJiaInfo runs, and a press takes its meaning from the check mark that run
 * left. SetJieSuoLevel has to come first, because drawing, pressing and selling all follow the two
 * pointers it stores.
 */
#include "business_day/day_panel/BtnHuoJia.h"

#include "business_day/day_panel/ShangJia.h"
#include "business_day/shelves/ListingManager.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr Colour kLockedColour{0.5f, 0.5f, 0.5f, 1};
constexpr float kTipRise = 60;

}  // namespace

void BtnHuoJia::Bind(Binder& binder) {
    BIND(TxtGeZiInfo, TxtNumber, TipCoin, Icon, CheckMark, Lock);
    binder.Sibling(BtnSelf);
}

void BtnHuoJia::Awake() {
    BtnSelf->OnClick(this, &BtnHuoJia::OnClickBtnSelf);
}

void BtnHuoJia::SetJieSuoLevel(HuoJIaItem& shelf, ShangJia& shangjia) {
    shelf_ = &shelf;
    mShangJiaInfo = &shangjia;
}

std::string BtnHuoJia::Caption() const {
    if (GetState() == HuoJiaState::WeiJieSuo) return Format(Config::HuoJiaInfo, shelf_->Unlock_Level);
    if (GetState() == HuoJiaState::ShangJiaZhong) return TextOf(shelf_->WuPingInfoDate->WuPingID);
    // A stack still attached to a shelf that is neither locked nor stocked has run out, so this
    // test must follow the two state checks.
    if (shelf_->WuPingInfoDate) return std::string(Config::ShouQing);
    return std::string(takenBack_ ? Config::KongXian : Config::WeiBaiFang);
}

void BtnHuoJia::SetHuoJiaInfo() {
    const bool locked = GetState() == HuoJiaState::WeiJieSuo, stocked = GetState() == HuoJiaState::ShangJiaZhong;
    TxtGeZiInfo->SetText(Caption());
    TxtGeZiInfo->SetColour(locked ? kLockedColour : Config::colorWhite);
    Lock->SetActive(locked);
    // A stocked shelf shows the mark too, so while goods are selected a press puts out rather than
    // takes back.
    CheckMark->SetActive(!locked && mShangJiaInfo->CurrentShangJiaWuPingInfo);
    Icon->SetActive(stocked);
    TxtNumber->SetActive(stocked);
    if (!stocked) return;
    Icon->SetPicture(GoodsIconPath(shelf_->WuPingInfoDate->WuPingID));
    TxtNumber->SetNumber(shelf_->Count());
}

void BtnHuoJia::OnClickBtnSelf() {
    const bool placing = CheckMark->IsActive();
    if (!placing && GetState() != HuoJiaState::ShangJiaZhong) return;
    PlayClick();
    placing ? PutOut() : TakeBack();
    // Refresh also drops the selection, so the check marks go and the next press on a stocked
    // shelf takes its goods back.
    mShangJiaInfo->Refresh();
}

void BtnHuoJia::PutOut() {
    Log::Info("设置当前货物信息：回头更新货物信息");
    ListingManager& listing = ListingManager::Instance();
    listing.Temp_Item = shelf_;
    listing.Temp_PingInfo = mShangJiaInfo->CurrentShangJiaWuPingInfo;
    listing.Item_Fill_in();
    // The ID comes from the shelf's own stack, so this must follow Item_Fill_in, which gets its
    // shelf and goods through the two Temp fields.
    Market().HuoJiaWuPingInfo[shelf_->Index_ID] = KeyOf(shelf_->WuPingInfoDate->WuPingID);
}

void BtnHuoJia::TakeBack() {
    // The goods are credited first, because ID and count are read from the stack that is detached
    // below.
    AddToWarehouse(shelf_->WuPingInfoDate->WuPingID, shelf_->Count());
    Market().HuoJiaWupinDic.erase(shelf_->Index_ID);
    Market().HuoJiaWuPingInfo.erase(shelf_->Index_ID);
    shelf_->Set_Init_Wupinginfo(nullptr);
    takenBack_ = true;
}

void BtnHuoJia::SubWupinNum(int num) {
    // A request for 5 with 3 on the shelf sells 3; at a price of 20 that earns 60.
    num = std::min(num, shelf_->Count());
    if (num <= 0) return;
    const ItemData& item = Data().ItemEntity.At(shelf_->WuPingInfoDate->WuPingID);
    const int income = num * item.Price;
    shelf_->WuPingInfoDate->WuPingNumber -= num;
    shelf_->IiniData();
    // Set_Coin is handed the amount earned, not a new balance.
    Saves().Set_Coin(income);
    Data().CurrentDayYingYeCoin += income;
    MusicHelper::GetInstance().PlayEffect("获得金币");
    TipsManager::Tip(Format(Config::CustomerBuy, TextOf(item.Name), income), EM_TipColor::green);

    Node& tip = TipCoin->GetNode();
    TipCoin->SetText(Format("+{0}", income));
    // A sale made while the last tip is still rising would otherwise be hidden early by the old
    // tween's completion.
    tip.KillTweens();
    tip.SetLocalY(0);
    tip.SetActive(true);
    Tween::MoveY(tip, kTipRise, 1).RealTime().OnComplete([this] { TipCoin->SetActive(false); });
    SetHuoJiaInfo();
}
