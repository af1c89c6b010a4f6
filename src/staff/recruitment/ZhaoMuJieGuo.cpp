/*
 * Shows the waiting candidates as cards and hires the selected one. Init replaces the list,
 * Refresh rebuilds the cards and selects the first person, and RefreshTxt redraws only what
 * depends on the selection. CurrentSelect links them and is null exactly when Refresh found the
 * list empty. A hire shortens the list and goes through Refresh again.
 */
#include "staff/recruitment/ZhaoMuJieGuo.h"

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/StaffDetails.h"
#include "staff/card/YuanGongManagItem.h"

namespace {

namespace text {
constexpr int kNotEnoughCoins = 10056;
constexpr int kCandidateCount = 10230;
constexpr int kRosterFull = 10248;
constexpr int kNoCandidateSelected = 10259;
}  // namespace text

constexpr int kMostCandidates = 5;

std::string_view NoticeName(RecruitType type) {
    switch (type) {
        case RecruitType::GaoJi: return "高级招募";
        case RecruitType::Reward: return "特殊招募";
        default: return "普通招募";
    }
}

// Each person has a price of their own, looked up by ID; it comes on top of what the notice cost.
int HiringPrice(const YuanGongInfo& candidate) {
    return Data().StaffRecruitEntity.At(candidate.ID).StaffPrice;
}

}  // namespace

// Returned by reference, so the assignment in Init and the erase in ZhaoMu change the saved record
// itself.
StaffList& ZhaoMuJieGuo::lstShow() {
    return NoticeOf(RecruitType::Putong).ZhaoPingYuanGongInfoList;
}

void ZhaoMuJieGuo::Bind(Binder& binder) {
    BIND(txtZhaomuTypeName, txtZhaomuDetail, txtCount, txtPrice, togList, Price, zhaomuDetailPanel, Details);
    BIND(btnRefresh, btnZhaoMu, btnCancel);
}

void ZhaoMuJieGuo::Awake() {
    btnZhaoMu->OnClick(this, &ZhaoMuJieGuo::ZhaoMu);
    btnRefresh->OnClick(this, &ZhaoMuJieGuo::ZhaoMuFromAD);
    btnCancel->OnClick([this] {
        PlayClick();
        zhaomuDetailPanel->SetActive(true);
        SetActive(false);
    });
}

void ZhaoMuJieGuo::OnEnable() {
    // An unset type is taken from the first person waiting, which is enough because Init draws a
    // whole batch for one type.
    if (nType == RecruitType{} && !lstShow().empty()) nType = lstShow().front()->mRecruitType;
    Refresh();
}

void ZhaoMuJieGuo::Init(RecruitType nZhaoMuType) {
    Log::Info("招募数量可能需要配置");
    nType = nZhaoMuType;
    lstShow() = Data().GetZhaoMuInfo(DataManager::GetRandom(1, kMostCandidates), nType);
    zhaomuDetailPanel->SetActive(false);
    SetActive(true);
    // ZhaoMuFromAD gets here with the page already open, and the cards have to be rebuilt then
    // too.
    Refresh();
}

void ZhaoMuJieGuo::Refresh() {
    txtCount->SetText(Format(TextOf(text::kCandidateCount), lstShow().size()));
    // Chosen before the cards are made, because each card compares itself with it to decide
    // whether it starts switched on.
    CurrentSelect = lstShow().empty() ? nullptr : lstShow().front();
    togList->DestroyChildren();
    for (const auto& candidate : lstShow()) {
        Toggle& toggle = *YuanGongManagItem::Create(candidate, *togList, StaffCardType::Plain).Toggle_This;
        toggle.SetOnQuietly(candidate == CurrentSelect);
        // The handler keeps its own shared pointer, since the loop's reference is gone by the time
        // a card is clicked.
        toggle.OnChange([this, candidate](bool on) {
            if (!on) return;
            CurrentSelect = candidate;
            RefreshTxt();
        });
    }
    RefreshTxt();
}

void ZhaoMuJieGuo::RefreshTxt() {
    txtZhaomuTypeName->SetText(CurrentSelect ? NoticeName(nType) : "");
    Details->Show(CurrentSelect.get());
    Price->SetActive(CurrentSelect != nullptr);
    txtZhaomuDetail->GetNode().Parent()->SetActive(CurrentSelect != nullptr);
    // Everything above also handles an empty selection, hiding the price and the description. The
    // lines below read the person and need one.
    if (!CurrentSelect) return;
    txtZhaomuDetail->SetText(Data().GetYuanGongNameData(CurrentSelect->Name).introduce);
    txtPrice->SetNumber(HiringPrice(*CurrentSelect));
}

void ZhaoMuJieGuo::ZhaoMu() {
    PlayClick();
    StaffList& roster = Market().CurrentHasYuanGongList;
    if (std::ssize(roster) >= Data().GetPersonnelLimit()) return ShowToast(TextOf(text::kRosterFull));
    if (!CurrentSelect) return ShowToast(TextOf(text::kNoCandidateSelected));
    // A gift code may have brought them in while they were waiting here.
    if (FindStaff(CurrentSelect->ID)) return ShowToast("这位员工已经在超市里了");
    // Read only after the null check, as the price belongs to the selected person.
    const int price = HiringPrice(*CurrentSelect);
    if (Market().MarketCoin < price) return ShowToast(TextOf(text::kNotEnoughCoins));

    Saves().Set_Coin(-price);
    roster.push_back(CurrentSelect);
    // CurrentSelect still owns the person while the list drops them, so its ID can be read
    // throughout the erase.
    std::erase_if(lstShow(), [this](const auto& candidate) { return candidate->ID == CurrentSelect->ID; });
    Refresh();
    // Saved last, so that the payment, the new member and the shortened list are stored together.
    Saves().Save_locality_Data();
}

void ZhaoMuJieGuo::ZhaoMuFromAD() {
    // Costs no coins, but replaces everyone still waiting with normal candidates, whichever notice
    // had brought them.
    RewardedVideoFlow::Run(
        {.grant = [this] { Init(RecruitType::Putong); }, .clickLog = "看广告", .rewardLog = "广告播放完毕，执行招募"});
}
