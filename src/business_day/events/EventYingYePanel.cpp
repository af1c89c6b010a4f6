/*
 * Shows one commission, takes its goods line by line and pays for each hand-in. Init stores the
 * shared record and must come before anything that reads it; Refresh then redraws the whole window
 * from that record. SendItem changes the record, pays and refreshes again, and a refresh that
 * finds enough hand-ins takes the commission off the list.
 */
#include "business_day/events/EventYingYePanel.h"

#include "business_day/events/Commissions.h"
#include "business_day/events/DayEvents.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/ReadyLook.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/flow/LoginUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kNotEnoughGoods = 10284;
}  // namespace text

// The first hand-in has no award, so award row 0 stands for hand-in 2, row 1 for hand-in 3, and so
// on.
constexpr int kFirstAwardedHandIn = 2;
constexpr Colour kPaidAward{0.5f, 0.5f, 0.5f};

void ShowGoods(const Node& row, const WuPingInfo& goods, std::string_view amount) {
    row.At<Image>("Icon").SetPicture(GoodsIconPath(goods.WuPingID));
    row.At<Text>("txtName").SetText(ColouredItemName(goods.WuPingID));
    row.At<Text>("txtNum").SetText(amount);
}

// Credits the award, if there is one, and shows it with the pay.
void PayHandIn(int pay, const std::shared_ptr<WuPingInfo>& award) {
    Saves().Set_Coin(pay);
    std::string tip = "<color=#24DF00>获得任务奖励：</color>";
    StackList goods;
    int materials = 0;
    if (award) {
        GrantItem(award->WuPingID, award->WuPingNumber);
        // Materials have a figure of their own in the hint, so they stay out of the goods list.
        if (award->WuPingID == ItemId::kMaterials) {
            materials = award->WuPingNumber;
        } else if (award->WuPingID != ItemId::kCoins) {
            goods.push_back(award);
            tip += GainedItemText(award->WuPingID, award->WuPingNumber);
        }
    }
    LoginUI::Instance->ShowHintItem(goods, pay, materials);
    TipsManager::Tip(tip, EM_TipColor::white);
}

}  // namespace

void EventYingYePanel::Bind(Binder& binder) {
    BIND(close, btnOK, btnNo, txtItemName, txtDesc, txtTitleName, lstAwardItems, lstSendItems);
}

void EventYingYePanel::Awake() {
    close->OnClick(this, &EventYingYePanel::Close);
    btnOK->OnClick(this, &EventYingYePanel::Close);
    // Unlike the other two buttons, which only hide the window, this one gives the commission up
    // for good.
    btnNo->OnClick([this] {
        Close();
        EndCommission();
    });
    for (size_t i = 0; i < lstSendItems.size(); ++i) {
        // The index is captured by value because i moves on; it names both the row and the entry
        // in lstWupinNeed.
        lstSendItems[i]->At<Button>("BtnSend").OnClick([this, i] { SendItem(i); });
    }
}

void EventYingYePanel::Init(std::shared_ptr<WeiTuo> data) {
    ThisWeiTuo = std::move(data);
    Refresh();
}

void EventYingYePanel::Refresh() {
    txtTitleName->SetText(IsDailyPurchase() ? "每日收购" : "商会任务");
    txtItemName->SetText(ThisWeiTuo->TargetName);
    txtDesc->SetText(ThisWeiTuo->strDesc);
    btnNo->SetActive(!IsDailyPurchase());
    for (size_t i = 0; i < lstSendItems.size(); ++i) ShowGoodsLine(i);
    for (size_t i = 0; i < lstAwardItems.size(); ++i) ShowAward(i);
    // This comes last so that the final stamp is drawn first. Ending does not hide the window, so
    // the player still sees the finished receipt. Init passes through here too, so a record that
    // already has four hand-ins is ended on opening.
    if (ThisWeiTuo->nGetTimes >= kHandInsToFinish) EndCommission();
}

void EventYingYePanel::ShowGoodsLine(size_t index) {
    Node& row = *lstSendItems[index];
    // The layout has a fixed set of rows; those beyond the commission's goods are hidden.
    row.SetActive(index < ThisWeiTuo->lstWupinNeed.size());
    if (!row.IsActive()) return;

    const WuPingInfo& need = *ThisWeiTuo->lstWupinNeed[index];
    const int held = WarehouseCount(need.WuPingID);
    // The key is the row index as text, the same one that SendItem writes.
    const bool handedIn = ThisWeiTuo->dicBIsGotItem[std::to_string(index)];
    ShowGoods(row, need, Format("{0}/{1}", held, need.WuPingNumber));
    const bool lacking = held < need.WuPingNumber;
    row.At<Text>("txtNum").SetColour(Colour::Named(handedIn ? "quiet" : lacking ? "main" : "good"));
    // A line that lacks goods keeps its button live, so that a press can explain the shortage.
    // With 3 held of 5 needed it shows "3/5" in the "main" colour and can still be pressed.
    row.At<Button>("BtnSend").SetInteractable(!handedIn);
    ShowReady(row.At<Button>("BtnSend"), handedIn || !lacking);
    row.At("Stamp").SetActive(handedIn);
}

void EventYingYePanel::ShowAward(size_t index) {
    Node& row = *lstAwardItems[index];
    const int handIn = kFirstAwardedHandIn + static_cast<int>(index);
    const auto award = AwardOf(*ThisWeiTuo, handIn);
    row.SetActive(award != nullptr);
    if (!award) return;

    ShowGoods(row, *award, ToText(award->WuPingNumber));
    // After two hand-ins, row 0 (hand-in 2) is greyed and stamped, while row 1 (hand-in 3) is
    // still open.
    const bool paid = ThisWeiTuo->nGetTimes >= handIn;
    for (const char* part : {"Icon", "txtName", "txtNum"})
        row.At<Graphic>(part).SetColour(paid ? kPaidAward : Colour{});
    row.At("Stamp").SetActive(paid);
}

void EventYingYePanel::SendItem(size_t index) {
    MusicHelper::GetInstance().PlayEffect("提交");
    WeiTuo& commission = *ThisWeiTuo;
    const WuPingInfo& need = *commission.lstWupinNeed.at(index);
    // The stock is checked before anything changes, so a refused hand-in costs nothing and is not
    // counted.
    if (WarehouseCount(need.WuPingID) < need.WuPingNumber) {
        return ShowToastOver(TextOf(text::kNotEnoughGoods), *lstSendItems.at(index));
    }

    AddToWarehouse(need.WuPingID, -need.WuPingNumber);
    commission.dicBIsGotItem[std::to_string(index)] = true;
    // Counted before AwardOf is asked, because the award belongs to the hand-in just made: the
    // second one raises this to 2 and earns the first award.
    ++commission.nGetTimes;
    const int price = Data().ItemEntity.At(need.WuPingID).Price;
    PayHandIn(HandInPay(commission.fProvideRatio, need.WuPingNumber, price), AwardOf(commission, commission.nGetTimes));
    Refresh();
}

void EventYingYePanel::Close() {
    PlayClick();
    SetActive(false);
}

void EventYingYePanel::EndCommission() {
    DataManager::RemoveWeituoInList(ThisWeiTuo);
    // The panel still holds the record after its removal from the list, so its type can be looked
    // up here.
    if (IsDailyPurchase()) DataManager::RemoveDailyShop();
}

bool EventYingYePanel::IsDailyPurchase() const {
    const EventBiaoData* event = Data().GetEventDataByWeiTuo(*ThisWeiTuo);
    // A commission whose event row is not found counts as a guild task, and so keeps its refuse
    // button.
    return event && IsOfType(*event, DayEventType::DailyPurchase);
}
