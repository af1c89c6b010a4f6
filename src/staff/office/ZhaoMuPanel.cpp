/*
 * Takes a posting from unposted through posted to interviewing, and hires from those who answered.
 * Paying in OnClickFaBu marks the record as posted and draws the candidates at once, but they stay
 * out of sight until MarKetDayChange moves the record on. The state lives in the record behind
 * Posting(), not in the page, so handlers that move a posting on change the record first and then
 * redraw through UpdateFabuTypeInfo.
 */
#include "staff/office/ZhaoMuPanel.h"

#include "core/audio/MusicHelper.h"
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
#include "staff/office/OfficeTiles.h"

namespace {

namespace text {
constexpr int kHowPostingWorks = 7000;
constexpr int kCandidateCount = 7001;
constexpr int kNotEnoughCoins = 10056;
}  // namespace text

constexpr RecruitType kPostedTypes[] = {RecruitType::Putong, RecruitType::GaoJi, RecruitType::Reward};
constexpr int kMostCandidates = 4, kFewestInNewBatch = 3;

// With true, a posting is cleared only once nobody is left in it; with false, it is cleared
// whoever is still waiting. Clearing resets the whole record, the chosen ZhuanChangType included.
void ReStartFaBuInfo(ZhaoPingInfo& posting, bool bIsDayGoOn) {
    if (!bIsDayGoOn || posting.ZhaoPingYuanGongInfoList.empty()) posting = {};
}

}  // namespace

void ZhaoMuPanel::MarKetDayChange() {
    for (const RecruitType type : kPostedTypes) {
        ZhaoPingInfo& posting = NoticeOf(type);
        // Only a paid posting moves on. One that is already interviewing keeps its state, so its
        // candidates can wait for several days.
        if (posting.mFaBuType == FaBuMuType::FaBuZhonging) posting.mFaBuType = FaBuMuType::MianShiIng;
    }
}

void ZhaoMuPanel::TakeDownSpentPostings() {
    for (const RecruitType type : kPostedTypes) ReStartFaBuInfo(NoticeOf(type), true);
}

void ZhaoMuPanel::Bind(Binder& binder) {
    BIND(TxtInfo, TxtFabuDes, TxtTanSuoValue, TxtZhiYeValue, TxtPrice, TxtNoBody, TxtXieDaiInfoList, FabuPrice);
    BIND(BtnShuaXin, BtnFaBu, BtnRewardFaBu, BtnCancelZhaoMu, BtnZhaoMu, YuanGongTeXingList, ZhaoMuList);
    BIND(NoFaBu, FaBuing, Mianshiing, Values, Poster);
}

void ZhaoMuPanel::Awake() {
    for (int i = 0; i < std::ssize(ZhaoMuList); ++i) {
        ZhaoMuList[i]->OnChange([this, i](bool on) { OnZhaoMuValueChange(on, i); });
    }
    for (int i = 0; i < std::ssize(YuanGongTeXingList); ++i) {
        YuanGongTeXingList[i]->OnChange([this, i](bool) { Posting().ZhuanChangType = static_cast<ZhuanChangType>(i); });
    }
    BtnFaBu->OnClick(this, &ZhaoMuPanel::OnClickFaBu);
    BtnRewardFaBu->OnClick([this] {
        Log::Info("广告发布");
        OnClickFaBu();
    });
    BtnShuaXin->OnClick(this, &ZhaoMuPanel::OnClickShuaXin);
    BtnCancelZhaoMu->OnClick(this, &ZhaoMuPanel::OnClickCancel);
    BtnZhaoMu->OnClick(this, &ZhaoMuPanel::OnClickZhaoMu);
    UpdateFaBuXiaoHao(FabuPrice);
}

RecruitType ZhaoMuPanel::Type() const {
    // The page's place among its siblings picks its record: the first page has index 0 and gets
    // type 1. Reordering the pages in the layout, or putting another node before them, would make
    // them show and charge for a different posting.
    return static_cast<RecruitType>(GetNode().SiblingIndex() + 1);
}

ZhaoPingInfo& ZhaoMuPanel::Posting() const {
    return NoticeOf(Type());
}

void ZhaoMuPanel::UpdateFaBuXiaoHao(int price) {
    FabuPrice = price;
    TxtPrice->SetNumber(price);
}

void ZhaoMuPanel::UpdateFabuTypeInfo() {
    ZhaoPingInfo& posting = Posting();
    const bool unposted = posting.mFaBuType == FaBuMuType::WeiFaBu;
    const bool interviewing = posting.mFaBuType == FaBuMuType::MianShiIng;
    NoFaBu->SetActive(unposted);
    FaBuing->SetActive(!unposted && !interviewing);
    Mianshiing->SetActive(interviewing);
    Poster->SetActive(!interviewing);
    TxtFabuDes->SetActive(unposted || interviewing);
    BtnShuaXin->SetActive(interviewing);
    BtnCancelZhaoMu->SetActive(!unposted);
    for (int i = 0; i < std::ssize(YuanGongTeXingList); ++i) {
        // Set quietly because the OnChange handler writes ZhuanChangType, the very value this loop
        // compares against.
        YuanGongTeXingList[i]->SetOnQuietly(i == static_cast<int>(posting.ZhuanChangType));
    }

    // Has to come before the count below, since it drops people who were hired elsewhere. Of four
    // candidates with one already on the roster, the text then says three.
    if (interviewing) ShowCandidates();
    TxtInfo->SetText(Format(TextOf(interviewing ? text::kCandidateCount : text::kHowPostingWorks),
                            posting.ZhaoPingYuanGongInfoList.size()));
}

void ZhaoMuPanel::ShowCandidates() {
    StaffList& candidates = Posting().ZhaoPingYuanGongInfoList;
    // The recruitment window draws from the same people, and may have hired one of them meanwhile.
    std::erase_if(candidates, [](const auto& candidate) { return FindStaff(candidate->ID) != nullptr; });
    for (size_t i = 0; i < ZhaoMuList.size(); ++i) {
        ZhaoMuList[i]->SetActive(i < candidates.size());
        if (i < candidates.size()) ShowPerson(ZhaoMuList[i]->GetNode(), candidates[i].get());
    }
    Values->SetActive(!candidates.empty());
    TxtNoBody->SetActive(candidates.empty());
    ZhaoMuList.front()->SetOnQuietly(true);
    // The first candidate is selected by a direct call, as the quiet switch above does not run the
    // handler. An empty list passes false, which returns before at(0) could throw.
    OnZhaoMuValueChange(!candidates.empty(), 0);
}

void ZhaoMuPanel::OnZhaoMuValueChange(bool value, int index) {
    // The toggle being switched off reports here too; only the one switched on names the new
    // selection.
    if (!value) return;
    CurrentSelectYuanGongIndex = index;
    const YuanGongInfo& candidate = *Posting().ZhaoPingYuanGongInfoList.at(index);
    TxtTanSuoValue->SetNumber(candidate.CollectionEfficiency);
    TxtZhiYeValue->SetText(TextOf(CareerOf(candidate).Name));
    // The first trait is the person's own, which an interview does not bring out.
    for (size_t k = 0; k < TxtXieDaiInfoList.size(); ++k) {
        // With three traits, rows 1 and 2 are filled and row 0 stays hidden. Rows beyond the
        // candidate's traits are hidden as well.
        const bool told = k > 0 && k < candidate.StaffEffect.size();
        TxtXieDaiInfoList[k]->SetActive(told);
        if (told) TxtXieDaiInfoList[k]->SetText(candidate.StaffEffect[k].Desc);
    }
}

void ZhaoMuPanel::OnClickFaBu() {
    PlayClick();
    if (Market().MarketCoin < FabuPrice) return Log::Info("金币不足");
    Saves().Set_Coin(-FabuPrice);
    Posting().mFaBuType = FaBuMuType::FaBuZhonging;
    Data().GetZhaoMuInfo(DataManager::GetRandom(1, kMostCandidates), Type());
    // Each paid posting allows one new batch: OnClickShuaXin disables the button after use, and
    // this enables it again.
    BtnShuaXin->SetInteractable(true);
    UpdateFabuTypeInfo();
}

void ZhaoMuPanel::OnClickShuaXin() {
    PlayClick();
    Log::Info("换一批");
    Data().GetZhaoMuInfo(DataManager::GetRandom(kFewestInNewBatch, kMostCandidates), Type());
    BtnShuaXin->SetInteractable(false);
    UpdateFabuTypeInfo();
}

void ZhaoMuPanel::OnClickCancel() {
    PlayClick();
    Log::Info("取消招募");
    ReStartFaBuInfo(Posting(), false);
    UpdateFabuTypeInfo();
}

void ZhaoMuPanel::OnClickZhaoMu() {
    PlayClick();
    StaffList& roster = Market().CurrentHasYuanGongList;
    StaffList& candidates = Posting().ZhaoPingYuanGongInfoList;
    // All the checks come before the payment, so a refused hire leaves the coins, the roster and
    // the candidates as they were.
    if (std::ssize(roster) >= Saves().MaxYuanGongNumber) return Log::Info("员工数量已满");
    Log::Info("CurrentSelectYuanGongIndex:{}", CurrentSelectYuanGongIndex);
    if (candidates.empty()) return;
    if (Market().MarketCoin < FabuPrice) return OfficeTip(TextOf(text::kNotEnoughCoins));

    Saves().Set_Coin(-FabuPrice);
    // The roster takes its pointer before the erase, which moves the next candidate into this
    // index. Hiring index 3 of four leaves only 0 to 2, and the redraw below sets the selection
    // back to 0.
    roster.push_back(candidates.at(CurrentSelectYuanGongIndex));
    candidates.erase(candidates.begin() + CurrentSelectYuanGongIndex);
    UpdateFabuTypeInfo();
    // The hired person has left the list by now, so their name stays in YuanGongNameChongFuList
    // and only the names of those not hired are taken out.
    for (const auto& other : candidates) std::erase(Market().YuanGongNameChongFuList, other->Name);
    Log::Info("招募");
}
