/*
 * Runs the window in which an event is answered. Init looks the event up and draws its options;
 * pressing one leads to Choose, which pays the reward, advances the story if it is a story event
 * and swaps the options for the outcome. Enabling the window puts it back to unanswered, and its
 * close button works only after a choice.
 */
#include "business_day/events/ChoiceYingYeBuff.h"

#include "business_day/YingYe.h"
#include "business_day/events/DayEvents.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"

namespace {

constexpr size_t kStoryOptions = 3;

// The modifiers carry the event's ID, not the reward's.
StoryBuff ModifiersOf(int eventId, const EntryTableData& reward) {
    return {
        .id = eventId,
        .fCustomer = reward.Traffic,
        .fGouMaiYuWang = reward.Attraction,
        .fPriceAddPer = reward.Price,
        .fDoubleBuyPer = reward.DoubleBuy,
        .fPaiQianHarvest = static_cast<float>(reward.Harvest),
        .fMonsterDropItemPerAdd = static_cast<float>(reward.ItemDropweight),
        .fMonsterDropMaterialPerAdd = static_cast<float>(reward.MaterialDropweight),
    };
}

// A text ID of 0 stands for no text and is not looked up.
std::string TextOrNothing(int textId) {
    return textId == 0 ? "" : TextOf(textId);
}

}  // namespace

void ChoiceYingYeBuff::Bind(Binder& binder) {
    BIND(txtItemName, txtDesc, Kinds, _Grid, _Desc, TxtTalk, TxtInfo, close, Btn_Continue, txtCloseHint);
    binder.Field(lstBtns, "_Grid");
    // Refresh indexes the buttons up to the third, so a layout with another number has to be
    // reported here.
    if (lstBtns.size() != kStoryOptions) binder.Fail("an event has three options");
}

void ChoiceYingYeBuff::Awake() {
    for (size_t i = 0; i < lstBtns.size(); ++i) lstBtns[i]->OnClick([this, i] { Choose(i); });
    for (Button* button : {close.Get(), Btn_Continue.Get()}) {
        button->OnClick([this] {
            PlayClick();
            SetActive(false);
        });
    }
}

void ChoiceYingYeBuff::OnEnable() {
    HoldPause();
    ShowAnswered(false);
}

void ChoiceYingYeBuff::Init(const WeiTuo& weituo) {
    data = &Data().EventBiaoEntity.At(weituo.ID);
    buff_ = GetOutBuff(*data);
    // The distance from SuddenEvent is the banner's index, so that type shows the first one. A
    // type below it turns into a huge unsigned number and, like one past the end, shows no banner.
    const auto kind = static_cast<size_t>(data->EventType - static_cast<int>(DayEventType::SuddenEvent));
    for (size_t i = 0; i < Kinds.size(); ++i) Kinds[i]->SetActive(i == kind);
    Refresh();
    // This has to follow Refresh, which makes every option pressable again.
    if (IsEndingChoice(*data)) LockUndecidedEndings();
}

void ChoiceYingYeBuff::Refresh() {
    txtItemName->SetText(buff_.TargetName);
    txtDesc->SetText(buff_.Info);
    // The first option is offered if it has a caption, the other two if they have a reward. One
    // with a reward but a caption of 0 therefore appears without text.
    const std::array offered{data->Desc1 != 0, !data->Reward2.empty(), !data->Reward3.empty()};
    for (size_t i = 0; i < kStoryOptions; ++i) {
        const StoryOption option = OptionOf(buff_, i);
        Node& button = lstBtns[i]->GetNode();
        button.SetActive(offered[i]);
        lstBtns[i]->SetInteractable(true);
        button.At<Text>("TextDialogue").SetText(TextOrNothing(option.caption));
        Text& hint = button.At<Text>("TextReward");
        hint.SetActive(!option.rewardCaption.empty());
        // Only the first number of the list is used: "12,7" shows text 12.
        if (!option.rewardCaption.empty())
            hint.SetText(TextOf(Util::ParseStringToIntList(option.rewardCaption, ',').at(0)));
    }
}

void ChoiceYingYeBuff::LockUndecidedEndings() {
    const int ending = Market().nEndNum;
    if (ending == 0) Log::Error("CHECK.为何到达结局选项结局还是0！");
    // An ending outside 1 to 3, including the 0 logged above, leaves all offered options open, so
    // the event can still be answered.
    if (ending < 1 || ending > std::ssize(lstBtns)) return;
    // Endings count from 1: with ending 2 only the button at index 1 stays pressable.
    for (int i = 0; i < std::ssize(lstBtns); ++i) lstBtns[i]->SetInteractable(i + 1 == ending);
}

// An option without a reward is a fault in the table, but it must still answer the event or the window could never
// close.
void ChoiceYingYeBuff::Choose(size_t index) {
    PlayClick();
    const StoryOption option = OptionOf(buff_, index);
    if (!option.reward) Log::Error("event {}: option {} has no reward", data->Id, index + 1);
    const EntryTableData reward = option.reward ? *option.reward : EntryTableData{};

    Pay(reward);
    // The vote counts from 1, so the option at index 2 votes as 3.
    if (IsOfType(*data, DayEventType::StoryEvent)) AdvanceStory(reward, static_cast<int>(index) + 1);
    TxtTalk->SetText(TextOrNothing(option.story));
    TxtInfo->SetText(reward.Desc);
    ShowAnswered(true);
}

void ChoiceYingYeBuff::Pay(const EntryTableData& reward) const {
    // These three calls pass the reward's own amounts, not new totals.
    Saves().Set_Prestige(static_cast<float>(reward.Reputation));
    Saves().Set_Coin(reward.Gold);
    Saves().Set_CaiLiao(reward.Matrial);
    BuffManager::Instance->dicBuffsOut.emplace(reward.ID, reward);
    BuffManager::Instance->AddDayModifiers(ModifiersOf(data->Id, reward));
}

void ChoiceYingYeBuff::AdvanceStory(const EntryTableData& reward, int vote) const {
    MarKetInfo& market = Market();
    // Pay has already added the same modifiers for the day; this copy joins the story list in the
    // market record.
    market.lstStoryBuffs.push_back(ModifiersOf(data->Id, reward));
    ++market.storyIndex;
    ++market.dicStoryIntegral[KeyOf(vote)];
    YingYe::instance->bIsStoryDay = false;
}

void ChoiceYingYeBuff::ShowAnswered(bool answered) {
    _Grid->SetActive(!answered);
    _Desc->SetActive(answered);
    // Together with the hidden outcome text, this holds the player at the options until one is
    // chosen.
    close->SetInteractable(answered);
    txtCloseHint->SetActive(answered);
}
