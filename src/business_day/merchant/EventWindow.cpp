/*
 * Runs the merchant's window: it shows a drawn offer, lets the player haggle by stopping a moving
 * marker inside a region, and sells the lot at the price reached. Show draws the goods and starts
 * a new Bargain; each press on the slider changes that Bargain, and ShowBargain redraws price,
 * stamps and buttons from it. Accepting pays and stores the goods, while leaving only hides the
 * window.
 */
#include "business_day/merchant/EventWindow.h"

#include "business_day/MainManager.h"
#include "business_day/shelves/ListingItem.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Config.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kNotEnoughCoins = 10056;
}  // namespace text

constexpr float kSlideEnd = 229;
constexpr float kFirstSlideSeconds = 1, kSecondSlideSeconds = 0.8f;

}  // namespace

void EventWindow::Bind(Binder& binder) {
    BIND(BtnOut, BtnCancel, BtnAccept, BtnKanjia, BtnKanjiaState);
    BIND(txtPrice, Content, Slide, Region, sliderTimes, Patter);
}

void EventWindow::Awake() {
    // Taken before any tween has moved the marker, since ResetSlide brings it back to this place.
    x = Slide->LocalPosition().x;
    BtnOut->OnClick(this, &EventWindow::OnClickOut);
    BtnCancel->OnClick(this, &EventWindow::OnClickCancel);
    BtnAccept->OnClick(this, &EventWindow::OnClickAccece);
    BtnKanjia->OnClick(this, &EventWindow::OnKanjia);
    BtnKanjiaState->OnClick(this, &EventWindow::OnKanjiaStateClick);
}

void EventWindow::Show() {
    SetActive(true);
    // The goods must be drawn before the Bargain is made, because its list price is summed from
    // them.
    RefreshItems();
    bargain_ = Bargain(ListPrice(lstWupin));
    ShowBargain();
}

void EventWindow::RefreshItems() {
    lstWupin = DrawMerchantOffer();
    Content->DestroyChildren();
    for (const auto& line : lstWupin) ListingItem::Display(line, *Content);
}

void EventWindow::ShowBargain() {
    txtPrice->SetNumber(bargain_.Price());
    for (int i = 0; i < std::ssize(sliderTimes); ++i) sliderTimes[i]->SetActive(i < bargain_.Hits());
    // The entries of Patter must follow the order of KanjiaState: 0 not started, 1 hit, 2 miss.
    for (int i = 0; i < std::ssize(Patter); ++i) Patter[i]->SetActive(i == static_cast<int>(bargain_.State()));
    // The two buttons take turns: one sets the marker going, the other stops it. After a miss or
    // the second hit both are hidden, and only accepting or leaving remains.
    BtnKanjia->SetActive(false);
    BtnKanjiaState->SetActive(bargain_.CanGoOn());
    BtnKanjiaState->SetCaption(bargain_.Hits() == 0 ? Config::KaiShiKanJia : Config::JixuKanjia);
}

void EventWindow::OnKanjiaStateClick() {
    PlayClick();
    BtnKanjiaState->SetActive(false);
    BtnKanjia->SetActive(true);
    SlideMove(bargain_.Hits() == 0 ? kFirstSlideSeconds : kSecondSlideSeconds);
}

void EventWindow::SlideMove(float seconds) {
    ResetSlide();
    // The marker sweeps back and forth until its tween is killed. It runs on real time because the
    // open window holds a pause.
    Tween::MoveX(*Slide, kSlideEnd, seconds).Eased(Ease::Linear).Yoyo(Tween::kForever).RealTime();
}

void EventWindow::ResetSlide() {
    // The tween has to go first, or it would move the marker away from its start again.
    Slide->KillTweens();
    Slide->SetLocalX(x);
}

bool EventWindow::IsRight() const {
    // Both edges count as hits: a region centred on 100 and 40 wide accepts 80 to 120. The
    // positions are local, so marker and region need the same parent space.
    return std::abs(Slide->LocalPosition().x - Region->LocalPosition().x) <= Region->Size().x / 2;
}

void EventWindow::OnKanjia() {
    // The marker is stopped before it is judged, so the place the player sees is the place that
    // counts.
    Slide->KillTweens();
    PlayClick();
    if (IsRight()) {
        Log::Info("砍价成功");
        MusicHelper::GetInstance().PlayEffect(Config::ShengJi);
        bargain_.Hit();
    } else {
        Log::Info("{}", Config::KanjiaShibai);
        bargain_.Miss();
    }
    ShowBargain();
}

void EventWindow::OnClickAccece() {
    PlayClick();
    const int price = bargain_.Price();
    // Refused before anything is paid or stored. The window stays open, so the player can haggle
    // further or leave.
    if (Market().MarketCoin < price) return ShowToast(TextOf(text::kNotEnoughCoins));

    Saves().Set_Coin(-price);
    MainManager::Instance().Prestige_Add(constant::kPurchasePrestige);
    std::string tip = Format("特殊事件消耗金币：{0}\n 购买了物品：", price);
    for (const auto& line : lstWupin) {
        AddToWarehouse(line->WuPingID, line->WuPingNumber);
        tip += GainedItemText(line->WuPingID, line->WuPingNumber);
    }
    TipsManager::Tip(tip, EM_TipColor::white);
    SetActive(false);
}

void EventWindow::OnClickOut() {
    PlayClick();
    SetActive(false);
}
