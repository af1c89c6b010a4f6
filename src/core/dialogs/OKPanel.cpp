/*
 * Runs a confirmation dialog whose look depends on its type. Init dresses it, stores the caller's
 * action and only then shows it. The OK button confirms at once, while the video button, which
 * takes its place for the daily bonus, confirms when RewardedVideoFlow calls the grant. Both paths
 * end in Confirm, which runs the action at most once.
 */
#include "core/dialogs/OKPanel.h"

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kTakingsToday = 10229;
}  // namespace text

}  // namespace

void OKPanel::Bind(Binder& binder) {
    BIND(BtnOK, BtnCancel, BtnAd, txtDesc, txtYingYeJieSuan, txtFangYuJieSuan, celve);
    BIND(transGold, textGold, textCailiao, Txt_Number);
}

void OKPanel::Awake() {
    BtnOK->OnClick(this, &OKPanel::OKOnClick);
    BtnCancel->OnClick(this, &OKPanel::CancelOnClick);
    BtnAd->OnClick(this, &OKPanel::ADOnClick);
}

void OKPanel::Init(std::function<void()> tCallBack, std::string_view msg, EM_OKType emType) {
    ShowByType(emType);
    txtDesc->SetText(msg);
    mCallBack = std::move(tCallBack);
    SetActive(true);
}

// Sets every optional part for every type, because the same dialog is used again and would
// otherwise keep parts of its last showing.
void OKPanel::ShowByType(EM_OKType type) {
    const bool offersAd = type == EM_OKType::ADforAddCoin;
    celve->SetActive(type == EM_OKType::kaishiyingye);
    txtYingYeJieSuan->SetActive(type == EM_OKType::dayang);
    txtFangYuJieSuan->SetActive(type == EM_OKType::fangyuChenggong);
    BtnOK->SetActive(!offersAd);
    BtnAd->SetActive(offersAd);
    transGold->SetActive(offersAd);

    if (offersAd) ShowAdOffer();
    if (type == EM_OKType::dayang) {
        txtYingYeJieSuan->SetText(TextOf(text::kTakingsToday) + ToText(Data().CurrentDayYingYeCoin));
    }
}

void OKPanel::ShowAdOffer() {
    textGold->SetText(ConstantText(constant::kBonusCoins));
    textCailiao->SetText(ConstantText(constant::kBonusMaterials));
    // Ads_Number counts down, so the first figure is what is left today, not what was used.
    Txt_Number->SetText(Format("今日次数：{0}/{1}", Market().Ads_Number, ConstantText(constant::kBonusesPerDay)));
}

void OKPanel::OKOnClick() {
    PlayClick();
    Confirm();
}

void OKPanel::CancelOnClick() {
    PlayClick();
    // The action stays stored but unrun, and the next Init replaces it.
    SetActive(false);
}

void OKPanel::ADOnClick() {
    PlayClick();
    Log::Info("看广告");
    // With none left the dialog stays open and the stored action is kept.
    if (Market().Ads_Number <= 0) return ShowToast("次数不够");

    const auto grant = [this] {
        // The count drops only when the video is granted, so 3 left becomes 2 then, and starting
        // one costs nothing.
        --Market().Ads_Number;
        Confirm();
    };
    // The click has already sounded above, hence no second one.
    RewardedVideoFlow::Run({.grant = grant, .rewardLog = "广告播放完毕，执行OK方法", .clickSound = false});
}

// Closes first, because the action may open this dialog again.
void OKPanel::Confirm() {
    SetActive(false);
    // Emptying the member first lets the action call Init: the new callback lands in mCallBack
    // while the old one runs on from the local copy.
    if (const auto action = std::exchange(mCallBack, nullptr)) action();
}
