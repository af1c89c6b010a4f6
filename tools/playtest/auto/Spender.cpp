/*
 * Turns the wish that NextWish returns into taps. Spend makes one visit per call, to buy that wish
 * or, when there is none or it cannot be paid for, to give gifts. The helpers open a window from
 * the day view and go on only while the taps they depend on land. A refused tap just ends the
 * visit, since the next call plans again from the market's state.
 */
#include "playtest/auto/Spender.h"

#include <algorithm>

#include "business_day/MainView.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "playtest/auto/Finger.h"
#include "playtest/auto/Squad.h"
#include "staff/card/YuanGongManagItem.h"

namespace {

const MainView& Day() {
    return *MainView::Instance;
}

bool HasGifts() {
    return std::ranges::any_of(Market().WuPingDic, [](const auto& entry) {
        return entry.second->WuPingType == GoodsType::kCraftMaterial && entry.second->WuPingNumber > 0;
    });
}

}  // namespace

bool Spender::Spend() {
    const std::optional<Wish> wish = NextWish(habits_);
    if (!wish || !wish->Affordable()) return GiveGifts();
    switch (wish->kind) {
        case Wish::Kind::Shop: Upgrade("ChaoShi"); break;
        case Wish::Kind::Defences: Upgrade("Battle"); break;
        case Wish::Kind::Office: Upgrade("PaiQian"); break;
        case Wish::Kind::Training: Train(); break;
        case Wish::Kind::Hire: Hire(*wish->member); break;
        case Wish::Kind::Notice: PostNotice(wish->notice); break;
    }
    // True even if a tap was refused: it tells the caller that a visit was tried.
    return true;
}

void Spender::Upgrade(std::string_view tab) {
    const Node& window = *Day().UpgradesView;
    if (finger_.Tap(Day().Btn_JianZu->GetNode()) && finger_.Tap(window, tab)) {
        finger_.Tap(window, "BtnShengJi");
    }
}

void Spender::Train() {
    const Node& window = *Day().StaffManagement;
    if (!finger_.Tap(Day().Btn_GuanLi->GetNode())) return;
    // Asks again after each level, because the purse and the order of the wishes have changed. The
    // visit ends once something other than training comes first or the money runs short.
    for (auto wish = NextWish(habits_); wish && wish->kind == Wish::Kind::Training && wish->Affordable();
         wish = NextWish(habits_)) {
        if (!Select(window, *wish->member) || !finger_.Tap(window, "btnLevelUp")) return;
        const Node& awakening = window.At("awakepage");
        if (!awakening.IsShown()) continue;
        // Choice 0 gets no tap of its own. WishForTraining checked the books for this same choice,
        // so both must ask CareerChoice.
        if (const size_t choice = CareerChoice(*wish->member, habits_))
            finger_.Tap(awakening.At("Choices").Child(choice));
        if (!finger_.Tap(awakening, "btnAwake")) return;
    }
}

bool Spender::GiveGifts() {
    if (!HasGifts()) return false;
    const Node& window = *Day().StaffManagement;
    const Node& page = window.At("sendPage");
    if (finger_.Tap(Day().Btn_GuanLi->GetNode()) && Select(window, *Squad::Champion(habits_)) &&
        finger_.Tap(window, "btnSend")) {
        while (HasGifts() && finger_.Tap(page, "btnSend")) continue;
        finger_.Tap(page, "btnClose");
    }
    return true;
}

void Spender::Hire(const YuanGongInfo& candidate) {
    // With a full roster this visit only dismisses. The hire waits for a later call, which weighs
    // the wishes anew.
    if (const auto leaver = WhoMakesRoom(habits_)) return Dismiss(*leaver);
    const Node& window = *Day().YuanGongZhaoMuPanel;
    if (finger_.Tap(Day().Btn_Zhaomu->GetNode()) && Select(window.At("togList"), candidate))
        finger_.Tap(window, "btnZhaoMu");
}

void Spender::Dismiss(const YuanGongInfo& member) {
    const Node& window = *Day().StaffManagement;
    if (finger_.Tap(Day().Btn_GuanLi->GetNode()) && Select(window, member)) finger_.Tap(window, "btnJieGu");
}

void Spender::PostNotice(RecruitType type) {
    const Node& window = *Day().YuanGongZhaoMuPanel;
    if (!finger_.Tap(Day().Btn_Zhaomu->GetNode())) return;
    if (window.At("ZhaoMuPanel").IsShown()) finger_.Tap(window, "btnCancel");
    if (finger_.Tap(window, Format("togZhaoMuType{0}", static_cast<int>(type)))) finger_.Tap(window, "btnFabu");
}

// Finds the card by ID among those shown. One that is already on counts as selected without a tap;
// false means no such card or a refused tap.
bool Spender::Select(const Node& list, const YuanGongInfo& member) {
    for (const YuanGongManagItem* card : list.GetAll<YuanGongManagItem>()) {
        if (card->IsShown() && card->info->ID == member.ID)
            return card->Toggle_This->IsOn() || finger_.Tap(card->GetNode());
    }
    return false;
}
