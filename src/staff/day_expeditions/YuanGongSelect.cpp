/*
 * Lets the player pick a team from the roster for one page's plan. A tile adds its member and a
 * place in the team removes one; both edit the plan through JoinPlan and LeavePlan and then redraw
 * everything with Refresh. SeletcInit must come first, as it names the plan and the panel that the
 * rest relies on.
 */
#include "staff/day_expeditions/YuanGongSelect.h"

#include <algorithm>

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "staff/day_expeditions/PaiQianPanel.h"
#include "staff/day_expeditions/TeamSheet.h"
#include "staff/office/OfficeTiles.h"

void YuanGongSelect::Bind(Binder& binder) {
    BIND(YuanGongToggleList, TeamFigures, BtnSure);
}

void YuanGongSelect::Awake() {
    for (size_t i = 0; i < YuanGongToggleList.size(); ++i) {
        // Here `i` is a position on the roster, but for the places below it is a position in the
        // plan.
        YuanGongToggleList[i]->OnChange([this, i](bool on) { OnClickYuanGongToggleValueChange(i, on); });
    }
    for (size_t i = 0; i < TeamFigures->DuiWuList.size(); ++i) {
        TeamFigures->DuiWuList[i]->OnClick([this, i] { OnClickBtnList(i); });
    }
    BtnSure->OnClick(this, &YuanGongSelect::OnClickSure);
}

void YuanGongSelect::SeletcInit(int PaiQianIndex, PaiQianPanel& paiQianPanel) {
    mShowTanSuoType = PaiQianIndex;
    mPaiQianPanel = &paiQianPanel;
}

void YuanGongSelect::Refresh() {
    UpdateYuanGongList();
    mPaiQianPanel->UpdatePaiQianYuanGongList();
    // Shows the gain that cheer would bring, whether or not the panel has been cheered.
    TeamFigures->Show(PlanOf(mShowTanSuoType).PaiQianYuanGongList, kCheerFactor, mPaiQianPanel->WanChengTime());
}

void YuanGongSelect::UpdateYuanGongList() {
    const StaffList& roster = Market().CurrentHasYuanGongList;
    // OnRoster returns the roster's own pointers, which lets the tiles below compare pointers even
    // when the plan holds loaded copies.
    const StaffList team = OnRoster(PlanOf(mShowTanSuoType).PaiQianYuanGongList);
    for (size_t i = 0; i < YuanGongToggleList.size(); ++i) {
        Toggle& tile = *YuanGongToggleList[i];
        tile.SetActive(i < roster.size());
        if (i >= roster.size()) continue;
        ShowPerson(tile.GetNode(), roster[i].get());
        const bool queued = roster[i]->mYongGongStat == YuanGongStat::PaiQianDuiLie;
        // Set quietly, since the tile's handler would call Refresh again.
        tile.SetOnQuietly(queued && std::ranges::count(team, roster[i]) > 0);
    }
}

void YuanGongSelect::OnClickYuanGongToggleValueChange(size_t index, bool value) {
    PlayClick();
    // Switching a tile off does not remove its member: Refresh switches it on again while the
    // member is queued. Refresh also switches off a tile whose pick was refused.
    if (value) JoinPlan(PlanOf(mShowTanSuoType), Market().CurrentHasYuanGongList.at(index));
    Refresh();
}

void YuanGongSelect::OnClickBtnList(size_t index) {
    PlayClick();
    LeavePlan(PlanOf(mShowTanSuoType), index);
    Refresh();
}

void YuanGongSelect::OnClickSure() {
    PlayClick();
    SetActive(false);
    // The team may have changed, so the maps it reaches are worked out again on closing.
    mPaiQianPanel->RefreshPaiqianMap();
}
