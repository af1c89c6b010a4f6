#include "business_day/shelves/HuoJIaItem.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "business_day/shelves/ListingManager.h"
#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"

namespace {

constexpr float kPulseSpeed = 2, kPulseEnd = 1.2f;

float PriceBonus(const ItemData& item) {
    const BuffManager& buffs = *BuffManager::Instance;
    const auto ofType = buffs.dicPriceAdd.find(item.EntryType);
    return (ofType == buffs.dicPriceAdd.end() ? 0 : ofType->second) + buffs.fPriceAddPer;
}

}  // namespace

// Each bonus of the tables takes at most all of the price, but the bonuses of a day add up: they never take more.
int UnitPrice(int listPrice, float bonusPercent) {
    return SaturatedInt(std::max(bonusPercent + 100, 0.0f) * static_cast<float>(listPrice) / 100);
}

void HuoJIaItem::Bind(Binder& binder) {
    BIND(Unlock_Level, Index_ID, Txt_Name, Txt_Number, LockCaption, Btn_Shanjia, Img_Breath);
    BIND(TipCoin, CountTag, DustSheet, RestockSign, Label, Sign, Goods);
    binder.Sibling(collider2D);
}

void HuoJIaItem::Awake() {
    Btn_Shanjia->OnClick(this, &HuoJIaItem::OnClick_Shangjia);
    Label->tapsFor = Sign->tapsFor = &Btn_Shanjia->GetNode();
}

void HuoJIaItem::OnDisable() {
    TipCoin->SetActive(false);
}

int HuoJIaItem::Count() const {
    return WuPingInfoDate ? WuPingInfoDate->WuPingNumber : 0;
}

void HuoJIaItem::IiniData() {
    using enum ShangJiaItemState;
    SetState(Market().MarketLevel < Unlock_Level ? WeiJieSuo : Count() > 0 ? ShangJiaZhong : KongXian);
}

void HuoJIaItem::OnClick_Shangjia() {
    ListingManager::Instance().Temp_Item = this;
    MainView::Instance->OpenListingView();
}

void HuoJIaItem::SetWuPinginfo(int ID, int Number, int Grade, int Price) {
    auto goods = std::make_shared<WuPingInfo>(
        WuPingInfo{.WuPingID = ID, .WuPingNumber = Number, .Price = Price, .Grade = Grade});
    Market().HuoJiaWupinDic[Index_ID] = goods;
    Set_Init_Wupinginfo(std::move(goods));
}

void HuoJIaItem::Set_Init_Wupinginfo(std::shared_ptr<WuPingInfo> saved) {
    WuPingInfoDate = std::move(saved);
    IiniData();
}

int SaleIncome(int itemId, int units) {
    const ItemData& item = Data().ItemEntity.At(itemId);
    return units * UnitPrice(item.Price, PriceBonus(item));
}

// The income is the player's with the sale, so that no save point can hold the one without the other. The coin only
// shows it on its way to the counter.
void HuoJIaItem::SubWupinNum(int num) {
    const ItemData& item = Data().ItemEntity.At(WuPingInfoDate->WuPingID);
    WuPingInfoDate->WuPingNumber -= num;
    const int income = SaleIncome(item.Id, num);
    TipsManager::Tip(Format(Config::CustomerBuy, TextOf(item.Name), income), EM_TipColor::green);
    MainManager::Instance().Drop_Gold_Coin(income, GetNode());
    Saves().Set_Coin(income);

    TipCoin->SetActive(true);
    TipCoin->Restart();
    Up_Date();
}

void HuoJIaItem::Up_Date() {
    SetState(Count() > 0 ? ShangJiaItemState::ShangJiaZhong : ShangJiaItemState::ShouQing);
}

void HuoJIaItem::SetState(ShangJiaItemState state) {
    ThisState = state;
    const bool open = GetIs_Unlock(), onSale = state == ShangJiaItemState::ShangJiaZhong;
    if (collider2D->Enabled() != onSale) collider2D->SetEnabled(onSale);
    Btn_Shanjia->SetInteractable(open);
    DustSheet->SetActive(!open);
    RestockSign->SetActive(open && !onSale);
    CountTag->SetActive(onSale);
    Txt_Number->SetNumber(Count());

    Label->SetActive(open);
    Txt_Name->SetText(onSale ? DataManager::Item_Colour(WuPingInfoDate->Grade, TextOf(WuPingInfoDate->WuPingID)) : "");
    LockCaption->SetText(open ? "" : Format("超市{0}级解锁", Unlock_Level));
    ShowGoods(onSale ? Count() : 0);
}

// The pictures thin out slowly at first, so that a modest stock still makes a display and the last unit has its own.
void HuoJIaItem::ShowGoods(int units) {
    const double fullness = std::sqrt(static_cast<double>(units) / kCapacity);
    const auto shown = static_cast<size_t>(std::ceil(fullness * static_cast<double>(Goods.size())));
    for (size_t i = 0; i < Goods.size(); ++i) {
        Goods[i]->SetActive(i < shown);
        if (i < shown) Goods[i]->SetPicture(GoodsIconPath(WuPingInfoDate->WuPingID));
    }
}

void HuoJIaItem::Update() {
    const bool wantsGoods = RestockSign->IsActive();
    if (wantsGoods) time += kPulseSpeed * Clock::Delta();
    // The breath goes on for as long as the shelf is empty, so it is idle movement, and is shown at its pace.
    if (!wantsGoods || Clock::IdleStep()) Img_Breath->SetAlpha(wantsGoods ? std::min(time, 1.f) : 0);
    if (time >= kPulseEnd) time = 0;
}
