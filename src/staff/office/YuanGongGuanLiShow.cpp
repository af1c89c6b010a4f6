/*
 * Runs the office's staff page: the list, the chosen member's details, levelling up and dismissal.
 * UpdateYuanGongInfo sets CurrentShowIndex and ShowYuanGongInfo, and the other methods work on
 * that pair, so it has to run before a button is used. UpdateYuanGongToggleList rebuilds the list
 * and then calls it. A level-up refreshes the details alone, while a dismissal shifts the roster
 * and needs the whole list again.
 */
#include "staff/office/YuanGongGuanLiShow.h"

#include "core/audio/MusicHelper.h"
#include "core/dialogs/OKPanel.h"
#include "core/events/ActionCallBack.h"
#include "core/flow/GameUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "staff/office/OfficeTiles.h"
#include "staff/office/TogYuanGong.h"
#include "staff/office/YuanGongUpShiftPanel.h"
#include "staff/roster/Training.h"

namespace {

namespace text {
constexpr int kAttackGrowth = 9000;
constexpr int kCollectionGrowth = 9001;
constexpr int kConfirmDismissal = 10226;
}  // namespace text

constexpr int kPromotionLevel = 20;

// The caption doubles as the member's state: ShowNextLevel and OnClickShengJi compare it with
// Config::ManJi to tell that nothing is left to gain.
std::string_view LevelUpCaption(const YuanGongInfo& member) {
    if (member.Level < CareerOf(member).MaxLevel) return Config::ShengJi;
    return ReadyToAwaken(member) ? Config::JinJie : Config::ManJi;
}

// Most descriptions begin with their trait's name already.
std::string TraitLine(const EntryTableData& trait) {
    // A trait "Swift" described as "Swift: +5" stays as it is, while a bare "+5" becomes
    // "Swift:+5".
    return trait.Desc.starts_with(trait.Name) ? trait.Desc : trait.Name + ":" + trait.Desc;
}

void ShowGrowth(Text& line, int textId, int gain) {
    // A gain of 0 hides the line.
    line.SetActive(gain > 0);
    line.SetText(Format(TextOf(textId), gain));
}

}  // namespace

void YuanGongGuanLiShow::Bind(Binder& binder) {
    BIND(TxtName, txtLv, TxtZhiYe, ShengJiStat, TxtYuanGongNumber, TxtTanSuoValue, TxtCoinXiaoHao, TxtCaiLiaoXiaoHao);
    BIND(txtXieDai, TxtUpInfo, Portrait, BtnJieGu, BtnShengJi, NoYuanGong, DetailPanel, Content, NextLevel,
         CaiLiaoXiaoHao);
    BIND(yuangongUpShiftPanel);
}

void YuanGongGuanLiShow::Awake() {
    Instance = this;
    BtnShengJi->OnClick(this, &YuanGongGuanLiShow::OnClickShengJi);
    BtnJieGu->OnClick(this, &YuanGongGuanLiShow::OnClickJieGu);
    // The list entries fire the first event with their roster index; the second has the whole list
    // rebuilt.
    ActionCallBack::Instance().ShowYuanGongDetail.Add([this](int index) { UpdateYuanGongInfo(index); });
    ActionCallBack::Instance().UpdateYuanGongDay.Add([this] { UpdateYuanGongToggleList(); });
}

void YuanGongGuanLiShow::UpdateYuanGongToggleList() {
    const int count = static_cast<int>(Market().CurrentHasYuanGongList.size());
    // The selection survives a rebuild unless the roster has become too short: index 4 with four
    // members left goes back to 0.
    if (CurrentShowIndex >= count) CurrentShowIndex = 0;
    // Each entry holds a fixed roster index, so the entries are made anew and not patched.
    Content->DestroyChildren();
    for (int i = 0; i < count; ++i) {
        // The selected entry is switched on without an event, which is why the details are filled
        // separately at the end.
        Instantiate<TogYuanGong>("Prefabs/Office/TogYuanGong", *Content).Init(i, i == CurrentShowIndex);
    }
    TxtYuanGongNumber->SetText(Format(Config::YuanGongShangXian, count, Saves().MaxYuanGongNumber));
    NoYuanGong->SetActive(count == 0);
    DetailPanel->SetActive(count > 0);
    // An empty roster has no entry 0, and the lookup would throw.
    if (count > 0) UpdateYuanGongInfo(CurrentShowIndex);
}

void YuanGongGuanLiShow::UpdateYuanGongInfo(int Index) {
    CurrentShowIndex = Index;
    // A shared pointer, so the record stays valid for the buttons even after the roster drops it.
    ShowYuanGongInfo = Market().CurrentHasYuanGongList.at(Index);
    const YuanGongInfo& member = *ShowYuanGongInfo;
    const StaffCareerData& career = CareerOf(member);
    Portrait->SetPicture(member.IconPath);
    TxtName->SetText(Data().GetYuanGongName(member.Name));
    txtLv->SetText(Format("Lv{0}", member.Level));
    TxtTanSuoValue->SetNumber(member.CollectionEfficiency);
    TxtZhiYe->SetText(TextOf(career.Name) + ":" + TextOf(career.CareerDescr));
    ShengJiStat->SetText(LevelUpCaption(member));
    ShowTraits();
    ShowNextLevel(career);
}

void YuanGongGuanLiShow::ShowTraits() {
    const auto& traits = ShowYuanGongInfo->StaffEffect;
    // The number of lines is fixed: spare ones are hidden, and traits beyond the last line are not
    // shown.
    for (size_t k = 0; k < txtXieDai.size(); ++k) {
        txtXieDai[k]->SetActive(k < traits.size());
        if (k < traits.size()) txtXieDai[k]->SetText(TraitLine(traits[k]));
    }
}

void YuanGongGuanLiShow::ShowNextLevel(const StaffCareerData& career) {
    NextLevel->SetActive(LevelUpCaption(*ShowYuanGongInfo) != Config::ManJi);
    // A promotion raises no figure.
    const bool grows = ShowYuanGongInfo->Level < kPromotionLevel;
    // Level 19 still shows the career's gains. From level 20 on both gains are 0, which hides the
    // lines.
    ShowGrowth(*TxtUpInfo.at(0), text::kAttackGrowth, grows ? career.AddAtt : 0);
    ShowGrowth(*TxtUpInfo.at(1), text::kCollectionGrowth, grows ? career.CollectionUp : 0);
    TxtCoinXiaoHao->SetNumber(career.ConsumeCoin);
    TxtCaiLiaoXiaoHao->SetNumber(career.ConsumeMaterial);
    CaiLiaoXiaoHao->SetActive(career.ConsumeMaterial > 0);
}

void YuanGongGuanLiShow::OnClickShengJi() {
    PlayClick();
    YuanGongInfo& member = *ShowYuanGongInfo;
    const StaffCareerData& career = CareerOf(member);
    // Checked before the price, so a member at the top gets no tip about missing coins.
    if (LevelUpCaption(member) == Config::ManJi) return Log::Info("已满级");
    // Both prices are checked before either is paid, so a shortage of one never costs the other.
    if (Market().MarketCoin < career.ConsumeCoin || Market().MarketCaiLiao < career.ConsumeMaterial) {
        return OfficeTip("材料或金币不足");
    }
    // A tap at level 19 pays and reaches 20; the next tap passes this block and goes on to
    // promotion.
    if (member.Level < kPromotionLevel) {
        Saves().Set_Coin(-career.ConsumeCoin);
        Saves().Set_CaiLiao(-career.ConsumeMaterial);
        ++member.Level;
        member.CollectionEfficiency += career.CollectionUp;
        // The list tiles show portrait, name and dispatch state but no level, so the details are
        // enough.
        return UpdateYuanGongInfo(CurrentShowIndex);
    }
    const auto choices = Advancements(career);
    // Several careers to choose from open the panel, a single one is taken at once, and with none
    // nothing happens.
    if (choices.size() > 1) yuangongUpShiftPanel->Init(member);
    if (choices.size() == 1) Promote(*choices.front());
}

void YuanGongGuanLiShow::Promote(const StaffCareerData& career) {
    // The level starts over in the new career, but the collection value and the traits gained so
    // far stay.
    ShowYuanGongInfo->Level = 1;
    ShowYuanGongInfo->Career = career.Id;
    // One trait is gained at most, the first in the career's list; an empty list adds none.
    if (const auto traits = Util::ParseStringToIntList(career.Effect); !traits.empty()) {
        ShowYuanGongInfo->StaffEffect.push_back(Data().EntryTableEntity.At(traits.front()));
    }
    UpdateYuanGongInfo(CurrentShowIndex);
}

void YuanGongGuanLiShow::OnClickJieGu() {
    PlayClick();
    const std::string question =
        Format(TextOf(text::kConfirmDismissal), Data().GetYuanGongName(ShowYuanGongInfo->Name));
    // Nothing is removed until the player agrees.
    GameUI::instance->okPanel->Init([this] { Dismiss(); }, question);
}

void YuanGongGuanLiShow::Dismiss() {
    // Tested after the confirmation and not before the question, so the state at that moment
    // decides. Away members stay, because their team still needs them.
    if (ShowYuanGongInfo->mYongGongStat != YuanGongStat::KongXian) return Log::Info("不是空闲状态，无法解雇员工!");
    std::erase(Market().YuanGongNameChongFuList, ShowYuanGongInfo->Name);
    // This compares pointers, so just this record goes, even if another looks the same.
    std::erase(Market().CurrentHasYuanGongList, ShowYuanGongInfo);
    // The members behind the removed one have moved up, so the old index would point to someone
    // else or past the end.
    CurrentShowIndex = 0;
    UpdateYuanGongToggleList();
}
