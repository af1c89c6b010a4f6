/*
 * Runs the staff window around two pieces of state: the open tab in index and the member in
 * CurrentSelect. Opening the window or switching tabs goes through ShowTab, which picks a member
 * and calls Refresh; that updates the cards first, then the captions and details. Turning a card
 * on changes the selection and redraws without touching the cards. Levelling up and dismissing
 * alter the saved data and then call Refresh, while gifts, awakening and the story go to pages
 * that are activated before their Init.
 */
#include "staff/roster/StaffManagement.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "business_day/warehouse/StashManager.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/OKPanel.h"
#include "core/dialogs/ReadyLook.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/StaffDetails.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/roster/AwakePage.h"
#include "staff/roster/DetailPage.h"
#include "staff/roster/SendPage.h"
#include "staff/roster/Training.h"

namespace {

namespace text {
constexpr int kAtHighestLevel = 10060;
constexpr int kCannotAfford = 10241;
constexpr int kNobodySelected = 10242;
constexpr int kAwaken = 10244;
constexpr int kLevelUp = 10245;
constexpr int kTooFewStaff = 10246;
constexpr int kNotIdle = 10263;
constexpr int kLevelledUp = 10286;
}  // namespace text

// Keeps a double tap from buying two levels.
constexpr float kLevelUpLockSeconds = 0.3f;

using Tab = StaffManagement::EM_StaffStateType;

StaffList StaffUnder(Tab tab) {
    // A copy of the list, so filtering it leaves the roster in Market() whole.
    StaffList staff = Market().CurrentHasYuanGongList;
    if (tab == Tab::All) return staff;
    const EM_HealType wanted = tab == Tab::hert ? EM_HealType::hert : EM_HealType::good;
    std::erase_if(staff, [wanted](const auto& member) { return member->em_healType != wanted; });
    return staff;
}

}  // namespace

void StaffManagement::Bind(Binder& binder) {
    BIND(TogStaff, TogHealth, TogHert, Content, Price, Details, txtCoin, txtCailiao);
    BIND(BtnStory, btnClose, btnSend, btnJieGu, btnLevelUp, StaffDetailPage, awakepage, sendPage, okPanel);
}

void StaffManagement::Awake() {
    const auto bindTab = [this](Toggle& toggle, Tab tab) {
        toggle.OnChange([this, tab](bool on) {
            if (on) ShowTab(tab);
        });
    };
    bindTab(*TogStaff, Tab::All);
    bindTab(*TogHealth, Tab::good);
    bindTab(*TogHert, Tab::hert);

    btnLevelUp->OnClick(this, &StaffManagement::OnLevelUpClick);
    btnJieGu->OnClick(this, &StaffManagement::OnJieGuClick);
    btnSend->OnClick(this, &StaffManagement::OnSendClick);
    BtnStory->OnClick(this, &StaffManagement::OnStoryClick);
    btnClose->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void StaffManagement::OnEnable() {
    HoldPause();
    StashManager::Instance().DicDataUpDate();
    // NoTouch disables this button for a moment after a level is bought; enabling it here makes
    // the window open with it usable, whatever became of that wait.
    btnLevelUp->SetInteractable(true);
    TogStaff->SetOnQuietly(true);
    ShowTab(Tab::All);
}

// An empty tab leaves the selection as it was.
void StaffManagement::ShowTab(Tab tab) {
    PlayClick();
    index = tab;
    // Set before Refresh, which needs the selection to mark a card and fill the details.
    if (const StaffList staff = StaffUnder(tab); !staff.empty()) CurrentSelect = staff.front();
    Refresh();
    Content->GetInParents<ScrollView>()->ScrollToStart();
}

void StaffManagement::Refresh() {
    RefreshStaffInfo();
    RefreshTxt(CurrentSelect);
}

// Reuses the cards, so that the list stays where the player scrolled it.
void StaffManagement::RefreshStaffInfo() {
    const StaffList staff = StaffUnder(index);
    // Surplus cards go from the end: with 5 cards and 3 members, two are destroyed and three
    // refilled. With 2 cards and 3 members, AddCard appends the third, so lstStaffs[i] exists when
    // the selection is checked.
    for (; lstStaffs.size() > staff.size(); lstStaffs.pop_back()) lstStaffs.back()->GetNode().Destroy();
    for (size_t i = 0; i < staff.size(); ++i) {
        if (i < lstStaffs.size()) {
            lstStaffs[i]->Init(staff[i], StaffCardType::Plain);
        } else {
            AddCard(staff[i]);
        }
        if (staff[i] == CurrentSelect) lstStaffs[i]->Toggle_This->SetOnQuietly(true);
    }
}

void StaffManagement::AddCard(const std::shared_ptr<YuanGongInfo>& yuangong) {
    auto* card = &YuanGongManagItem::Create(yuangong, *Content, StaffCardType::Plain);
    card->Toggle_This->OnChange([this, card](bool on) {
        if (!on) return;
        // Read from the card when the toggle fires, because RefreshStaffInfo later gives the same
        // card to other members while this handler is attached just once.
        CurrentSelect = card->info;
        RefreshTxt(CurrentSelect);
    });
    lstStaffs.emplace_back(card);
}

void StaffManagement::RefreshTxt(const std::shared_ptr<YuanGongInfo>& yuangong) {
    // The counts come from the whole roster, not the open tab, so all three captions hold
    // whichever tab is showing.
    TogStaff->SetCaption(Format("员工({0}/{1})", StaffUnder(Tab::All).size(), Data().GetPersonnelLimit()));
    TogHealth->SetCaption(Format("健康({0})", StaffUnder(Tab::good).size()));
    TogHert->SetCaption(Format("伤员({0})", StaffUnder(Tab::hert).size()));

    Details->Show(yuangong.get());
    // Follows the same test as OnLevelUpClick, so the caption names what a click will do.
    btnLevelUp->SetCaption(TextOf(yuangong && ReadyToAwaken(*yuangong) ? text::kAwaken : text::kLevelUp));
    Price->SetActive(yuangong != nullptr);
    // The last level of a career that leads nowhere further still answers, with why, but does not look ready.
    const bool atTheTop = yuangong && yuangong->Level >= CareerOf(*yuangong).MaxLevel && !ReadyToAwaken(*yuangong);
    ShowReady(*btnLevelUp, !atTheTop);
    // Without a member there is no career to read prices from, and Price is already hidden.
    if (!yuangong) return;
    txtCoin->SetNumber(CareerOf(*yuangong).ConsumeCoin);
    txtCailiao->SetNumber(CareerOf(*yuangong).ConsumeMaterial);
}

bool StaffManagement::RequireSelection() const {
    if (!CurrentSelect) ShowToast(TextOf(text::kNobodySelected));
    return CurrentSelect != nullptr;
}

void StaffManagement::OnLevelUpClick() {
    // With a MaxLevel of 10, a member at 9 buys a level here, while one at 10 goes on to awakening
    // or to the toast that nothing higher exists. This path leaves before PlayClick, as a
    // completed purchase plays its own effect.
    if (CurrentSelect && CurrentSelect->Level < CareerOf(*CurrentSelect).MaxLevel) return LevelUpSelected();
    PlayClick();
    if (!RequireSelection()) return;
    if (!ReadyToAwaken(*CurrentSelect)) return ShowToast(TextOf(text::kAtHighestLevel));
    awakepage->SetActive(true);
    awakepage->Init(CurrentSelect);
}

void StaffManagement::LevelUpSelected() {
    Log::Info("升级");
    const StaffCareerData& career = CareerOf(*CurrentSelect);
    // Both prices are checked before either is spent, so a refusal changes nothing. Having exactly
    // the price is enough: 100 coins buy a level that costs 100 and leave 0.
    if (Market().MarketCoin < career.ConsumeCoin || Market().MarketCaiLiao < career.ConsumeMaterial) {
        return ShowToast(TextOf(text::kCannotAfford));
    }
    MusicHelper::Instance().PlayEffect(Config::ShengJi);
    Saves().Set_Coin(-career.ConsumeCoin);
    Saves().Set_CaiLiao(-career.ConsumeMaterial);
    GainLevel(*CurrentSelect, career);
    MainManager::Instance().Prestige_Add(constant::kLevelUpPrestige);
    ShowToast(TextOf(text::kLevelledUp));
    Refresh();
    // Ends a wait that is still running, or it would enable the button again partway through the
    // new lock.
    coNoTouch.Stop();
    coNoTouch = StartRoutine(NoTouch(btnLevelUp));
    Saves().Save_locality_Data();
}

// The handle is passed by value, so the coroutine keeps its own copy across the wait.
Routine StaffManagement::NoTouch(Handle<Button> btn) {
    btn->SetInteractable(false);
    co_await RealSeconds(kLevelUpLockSeconds);
    btn->SetInteractable(true);
}

void StaffManagement::OnJieGuClick() {
    PlayClick();
    Log::Info("解雇");
    if (RequireSelection()) okPanel->Init([this] { DismissSelected(); }, "确认解雇吗？", EM_OKType::None);
}

void StaffManagement::DismissSelected() {
    StaffList& roster = Market().CurrentHasYuanGongList;
    // Tested on confirmation, not when the question is asked. If the constant were 3, a roster of
    // 3 would refuse and one of 4 could shrink to 3.
    if (std::ssize(roster) <= Constant(constant::kSmallestRoster)) return ShowToast(TextOf(text::kTooFewStaff));
    if (CurrentSelect->mYongGongStat != YuanGongStat::KongXian) return ShowToast(TextOf(text::kNotIdle));

    // CurrentSelect must still hold the member here, as its ID and Name pick what to erase from
    // the two lists.
    std::erase_if(roster, [this](const auto& member) { return member->ID == CurrentSelect->ID; });
    std::erase(Market().YuanGongNameChongFuList, CurrentSelect->Name);
    Saves().Save_locality_Data();
    const StaffList remaining = StaffUnder(index);
    // Unlike in ShowTab, an empty tab clears the selection, since the dismissed member must not
    // stay selected.
    CurrentSelect = remaining.empty() ? nullptr : remaining.front();
    Refresh();
}

void StaffManagement::OnSendClick() {
    PlayClick();
    Log::Info("赠送界面");
    if (!RequireSelection()) return;
    sendPage->SetActive(true);
    sendPage->Init(CurrentSelect);
}

void StaffManagement::OnStoryClick() {
    PlayClick();
    if (!CurrentSelect) return;
    StaffDetailPage->SetActive(true);
    StaffDetailPage->Init(Data().GetYuanGongNameData(CurrentSelect->Name));
}
