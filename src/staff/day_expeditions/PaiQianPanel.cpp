/*
 * Plans one team's trip and sends it off. A change of cheer or team goes through
 * RefreshPaiqianMap, which offers the maps again, and on through OnShouJiTypeValueChange, which
 * shows the chosen map and then the team. The team itself lives in the plan that PlanOf returns;
 * the panel holds only the cheer and the chosen map. Init must come before any click, since the
 * clicks use page_.
 */
#include "staff/day_expeditions/PaiQianPanel.h"

#include <algorithm>

#include "core/audio/MusicHelper.h"
#include "core/tables/Config.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "staff/day_expeditions/DayLoot.h"
#include "staff/day_expeditions/MapSheet.h"
#include "staff/day_expeditions/PaiQianDiTuItem.h"
#include "staff/day_expeditions/PaiQianShow.h"
#include "staff/day_expeditions/TeamSheet.h"
#include "staff/office/OfficeTiles.h"

namespace {

namespace text {
constexpr int kMemberNotReady = 10219;
constexpr int kNoMapChosen = 10220;
constexpr int kTooRisky = 10221;
constexpr int kExpeditionLeft = 10224;
}  // namespace text

// The mercenaries' page can be filled in, but sends nobody.
constexpr int kMercenaryType = 2;

}  // namespace

void PaiQianPanel::Bind(Binder& binder) {
    BIND(TogShouJiTypeList, TeamFigures, MapFigures, BtnJiLi, BtnSelect, TxtJiLiShiQi);
}

void PaiQianPanel::Awake() {
    BtnSelect->OnClick(this, &PaiQianPanel::BtnSelectClick);
    BtnJiLi->OnClick([this] {
        PlayClick();
        SetCheered(true);
    });
    for (PaiQianDiTuItem* map : TogShouJiTypeList) {
        map->toggle->OnChange([this, map](bool on) {
            // The map is read when the toggle changes, because RefreshPaiqianMap hands the same
            // items other maps. Switching off is ignored and leaves the choice as it is.
            if (on) OnShouJiTypeValueChange(map->mData);
        });
    }
    for (Button* place : TeamFigures->DuiWuList) {
        place->OnClick([this] {
            PlayClick();
            page_->OnClickSelect();
        });
    }
}

void PaiQianPanel::OnEnable() {
    // Cheer does not outlast a visit: it has to be given again each time the panel is enabled.
    SetCheered(false);
}

void PaiQianPanel::Init(int TanSuoType, PaiQianShow& paiqianShow) {
    mTanSuoType = TanSuoType;
    page_ = &paiqianShow;
}

void PaiQianPanel::SetCheered(bool cheered) {
    bIsJiLi = cheered;
    TxtJiLiShiQi->SetActive(cheered);
    RefreshPaiqianMap();
}

// Falls back to 1 day when no map is chosen or the team has no exploring power.
int PaiQianPanel::WanChengTime() const {
    return CurrentDispath && Powers().TanSuoNengLi != 0 ? CurrentDispath->DispatchDistance : 1;
}

void PaiQianPanel::UpdatePaiQianYuanGongList() {
    TeamFigures->Show(Team(), JiLiShiQi(), WanChengTime());
    const bool full = Team().size() == kDayTeamSize;
    // One button does two jobs: it opens the staff selector until the team is full, then sends the
    // team off. On the mercenaries' page it disappears once the team is full.
    BtnSelect->SetCaption(full ? Config::PaiQian : Config::XuanZeYuanGong);
    BtnSelect->SetActive(!full || mTanSuoType != kMercenaryType);
}

void PaiQianPanel::RefreshPaiqianMap() {
    // Cheer widens the reach: a power of 50 counts as about 60, so a map whose band ends at 55 no
    // longer ends the search.
    const auto maps = MapsOffered(JiLiShiQi() * static_cast<float>(Powers().TanSuoNengLi));
    for (size_t k = 0; k < TogShouJiTypeList.size(); ++k) {
        PaiQianDiTuItem& item = *TogShouJiTypeList[k];
        item.InitData(k < maps.size() ? maps[k] : nullptr);
        // The test for null keeps hidden items from matching when no map is chosen. The toggle is
        // set quietly because the choice is handled once, after the loop.
        item.toggle->SetOnQuietly(item.mData && item.mData == CurrentDispath);
    }
    OnShouJiTypeValueChange(std::ranges::count(maps, CurrentDispath) > 0 ? CurrentDispath : nullptr);
}

void PaiQianPanel::OnShouJiTypeValueChange(const DispatchData* map) {
    CurrentDispath = map;
    MapFigures->RefreshPanelFromMapInfo(map);
    if (map) {
        const LootVariety possible = VarietyOf(*map);
        MapFigures->ShowYield(map->DispatchDistance, possible.items, possible.kinds);
    }
    UpdatePaiQianYuanGongList();
}

void PaiQianPanel::BtnSelectClick() {
    PlayClick();
    if (Team().size() < kDayTeamSize) return page_->OnClickSelect();
    const auto queued = [](const auto& member) { return member->mYongGongStat == YuanGongStat::PaiQianDuiLie; };
    // A plan keeps its members after a trip, so a full team may still hold people who must be
    // picked again first.
    if (!std::ranges::all_of(OnRoster(Team()), queued)) return OfficeTip(TextOf(text::kMemberNotReady));
    if (!CurrentDispath) return OfficeTip(TextOf(text::kNoMapChosen));
    // Defence has to exceed the risk: 50 against a risk of 50 is refused, but passes with cheer.
    if (JiLiShiQi() * static_cast<float>(Powers().FangYuNengLi) <= static_cast<float>(CurrentDispath->Risk)) {
        return OfficeTip(TextOf(text::kTooRisky));
    }

    SendDayExpedition(mTanSuoType, *CurrentDispath, JiLiShiQi());
    OfficeTip(Format(TextOf(text::kExpeditionLeft), CurrentDispath->DispatchDistance), EM_TipColor::orange);
    // The new trip's tab has to be made before it can be selected.
    page_->UpdatePaiQianList();
    page_->ShowLatestExpedition();
}
