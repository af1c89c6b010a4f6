/*
 * Runs the row of tabs and shows the panel that belongs to the selected one. The fixed team tabs
 * come first in Content, and UpdatePaiQianList adds one tab for each trip under way behind them. A
 * team tab opens its planning panel and a trip's tab opens the shared details panel. Enabling the
 * page or a change of day rebuilds the row and selects afresh.
 */
#include "staff/day_expeditions/PaiQianShow.h"

#include "core/events/ActionCallBack.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/day_expeditions/PaiQianPanel.h"
#include "staff/day_expeditions/TanSuoCommonPanel.h"
#include "staff/day_expeditions/YuanGongSelect.h"

void PaiQianShow::Bind(Binder& binder) {
    BIND(mPaiQianPanelList, mYuanGongSelect, mTanSuoCommonPanel, Content);
    binder.Field(TogTanSuoList, "Content");
}

void PaiQianShow::Awake() {
    for (int k = 0; k < std::ssize(TogTanSuoList); ++k) {
        TogTanSuoList[k]->OnChange([this, k](bool on) { OnTanSuoValueChange(k, on); });
        // Tabs, panels and plans share the same number, so each tab needs a panel at its own place
        // in the list.
        mPaiQianPanelList.at(k)->Init(k, *this);
    }
    ActionCallBack::Instance().UpdatePaiQianDay.Add([this] { UpdateDayChange(); });
}

// Back to the first tab that is shown.
void PaiQianShow::UpdateDayChange() {
    mYuanGongSelect->SetActive(false);
    UpdatePaiQianList();
    for (Node* tab : Content->Children()) {
        if (!tab->IsActive()) continue;
        // Switched off quietly first, so that switching on counts as a change and shows the panel
        // even if the tab was on already.
        tab->Require<Toggle>().SetOnQuietly(false);
        return tab->Require<Toggle>().SetOn(true);
    }
}

void PaiQianShow::OnTanSuoValueChange(int index, bool value) {
    // Only the tab that goes on decides what is shown.
    if (!value) return;
    TanSuoType = index;
    mTanSuoCommonPanel->SetActive(false);
    for (int k = 0; k < std::ssize(mPaiQianPanelList); ++k) mPaiQianPanelList[k]->SetActive(k == index);
}

void PaiQianShow::OnClickSelect() {
    // The selector needs its page and panel before it can show a team, so they are set before it
    // appears.
    mYuanGongSelect->SeletcInit(TanSuoType, *mPaiQianPanelList.at(TanSuoType));
    mYuanGongSelect->SetActive(true);
}

void PaiQianShow::UpdatePaiQianList() {
    while (Content->ChildCount() > TogTanSuoList.size()) Content->Child(TogTanSuoList.size()).Destroy();

    // Each expedition under way takes the place of one team's tab.
    const auto& underWay = Market().PaiQianIngInfoList;
    // Only the number of trips matters here: one under way hides the first team tab and leaves the
    // others.
    for (size_t k = 0; k < TogTanSuoList.size(); ++k) TogTanSuoList[k]->SetActive(k >= underWay.size());
    for (size_t k = 0; k < underWay.size(); ++k) {
        Node& tab = Instantiate("Prefabs/Office/ExpeditionTab", *Content);
        tab.At<Text>("TxtName").SetText(Format(Config::PaiQianName, k + 1));
        tab.At<Text>("TxtTime").SetText(Format(Config::PaiQianTime, underWay[k]->OverDay - Market().CurrentDay));
        // The tab keeps a position in the list of trips, so the tabs must be rebuilt whenever that
        // list changes.
        tab.Require<Toggle>().OnChange([this, k](bool on) {
            if (on) ShowExpedition(k);
        });
    }
}

void PaiQianShow::ShowLatestExpedition() {
    // Trips are appended to the list, so the newest has the last tab, provided UpdatePaiQianList
    // has run since it left.
    Content->Children().back()->Require<Toggle>().SetOn(true);
}

void PaiQianShow::ShowExpedition(size_t index) {
    for (PaiQianPanel* panel : mPaiQianPanelList) panel->SetActive(false);
    mTanSuoCommonPanel->SetActive(true);
    mTanSuoCommonPanel->UpdatePanelInfo(*Market().PaiQianIngInfoList.at(index));
}
