/*
 * Compares a member's career with one they can advance to and carries out the change. Init sets
 * the member, the list of careers and the first choice; the toggles then move nextCareer, and
 * Refresh redraws from it. Nothing else sets these, so Init has to come before any click. Books
 * and video differ only in the payment, and both finish in AwakenInto.
 */
#include "staff/roster/AwakePage.h"

#include "business_day/MainManager.h"
#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/roster/StaffManagement.h"
#include "staff/roster/Training.h"

namespace {

namespace text {
constexpr int kTooFewBooks = 10057;
}  // namespace text

void ShowCareerName(Text& label, const StaffCareerData& career) {
    label.SetText(TextOf(career.Name));
    label.SetColour(DataManager::Career(career.CareerType));
}

}  // namespace

void AwakePage::Bind(Binder& binder) {
    BIND(Choices, btnClose, btnAwake, btnCancel, btnAD, Img_Book, ParPanel);
    BIND(Txt_Up_Occupation_Type, Txt_Next_Occupation_Type, Txt_Occupation_Type, txtDesc, txtAttr);
    BIND(Txt_Level, Txt_Attack, Txt_Heal, Txt_Gather, txtNeed, Txt_Item_Num);
}

void AwakePage::Awake() {
    btnClose->OnClick([this] { SetActive(false); });
    btnAwake->OnClick(this, &AwakePage::OnAwakeClick);
    btnAD->OnClick(this, &AwakePage::OnAdAwake);
    btnCancel->OnClick(this, &AwakePage::OnCancelClick);
    for (size_t i = 0; i < Choices.size(); ++i) {
        Choices[i]->OnChange([this, i](bool on) {
            if (!on) return;
            PlayClick();
            // Toggle i stands for entry i of lstCareers, the same pairing that OfferChoices uses
            // to label them.
            nextCareer = lstCareers.at(i);
            Refresh();
        });
    }
}

void AwakePage::Init(std::shared_ptr<YuanGongInfo> member) {
    staffInfo = std::move(member);
    lstCareers = Advancements(CareerOf(*staffInfo));
    // The caller must pass a member whose career has at least one advancement; for an empty list,
    // at(0) throws.
    nextCareer = lstCareers.at(0);
    OfferChoices();
    Refresh();
}

void AwakePage::OfferChoices() {
    // With a single career there is nothing to choose, so the whole row is hidden and the first
    // entry, already in nextCareer, stands.
    Choices.front()->GetNode().Parent()->SetActive(lstCareers.size() > 1);
    for (size_t i = 0; i < Choices.size(); ++i) {
        Node& choice = Choices[i]->GetNode();
        choice.SetActive(i < lstCareers.size());
        if (!choice.IsActive()) continue;
        ShowCareerName(choice.At<Text>("Text"), *lstCareers[i]);
        choice.At<Image>("Kind").SetPicture(DataManager::AtkType_Icon(lstCareers[i]->AttType));
    }
    // Quiet because nextCareer is already the first entry; the handler would only add a click
    // sound and a second redraw.
    Choices.front()->SetOnQuietly(true);
}

void AwakePage::Refresh() {
    const StaffCareerData& career = CareerOf(*staffInfo);
    ShowCareerName(*Txt_Up_Occupation_Type, career);
    txtDesc->SetText(TextOf(career.CareerDescr));

    ShowCareerName(*Txt_Next_Occupation_Type, *nextCareer);
    ShowCareerName(*Txt_Occupation_Type, *nextCareer);
    txtAttr->SetText(TextOf(nextCareer->Instructions));
    Txt_Level->SetNumber(nextCareer->MaxLevel);
    Txt_Attack->SetNumber(nextCareer->AddAtt);
    Txt_Heal->SetNumber(nextCareer->AddHp);
    Txt_Gather->SetNumber(nextCareer->CollectionUp);

    // The cost belongs to the target career, so picking another one can change both the book and
    // the number needed.
    const BookCost cost = BookCostOf(*nextCareer);
    const int held = WarehouseCount(cost.itemId);
    Img_Book->SetPicture(GoodsIconPath(cost.itemId));
    txtNeed->SetText(TextOf(cost.itemId));
    // The number needed comes first: for a cost of 3 with 5 held it reads 3/5 in the good colour,
    // and with 2 held 3/2 in the danger colour.
    Txt_Item_Num->SetText(Format("{0}/{1}", cost.count, held));
    Txt_Item_Num->SetColour(Colour::Named(held >= cost.count ? "good" : "danger"));
}

void AwakePage::OnAwakeClick() {
    PlayClick();
    const BookCost cost = BookCostOf(*nextCareer);
    if (WarehouseCount(cost.itemId) < cost.count) return ShowToast(TextOf(text::kTooFewBooks));
    // The books are taken before AwakenInto, whose save then covers both the payment and the new
    // career.
    AddToWarehouse(cost.itemId, -cost.count);
    AwakenInto(*staffInfo, *nextCareer);
}

void AwakePage::OnAdAwake() {
    // The member and career are copied when the button is clicked, so the reward goes to that pair
    // even if the page has moved to another by the time the video ends. No books are counted or
    // taken on this path.
    RewardedVideoFlow::Run({.grant = [this, member = staffInfo, career = nextCareer] { AwakenInto(*member, *career); },
                            .clickLog = "看广告",
                            .rewardLog = "广告播放完毕，执行员工觉醒"});
}

void AwakePage::OnCancelClick() {
    PlayClick();
    SetActive(false);
    ParPanel->Refresh();
}

void AwakePage::AwakenInto(YuanGongInfo& member, const StaffCareerData& career) {
    MainManager::Instance().Prestige_Add(constant::kAwakeningPrestige);
    Awaken(member, career);
    // Comes after Awaken so that the panel behind shows the new career. The save follows once
    // prestige and member have both changed.
    ParPanel->Refresh();
    Saves().Save_locality_Data();
    SetActive(false);
}
