/*
 * Runs the building window: each tab shows its card when switched on and hides it when switched
 * off, and the background button closes the window by deactivating it.
 */
#include "meta/upgrades/UpgradesView.h"

#include "core/audio/MusicHelper.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

namespace {

void ShowWith(Toggle& tab, const Handle<Node>& card) {
    // The handle is captured by copy because the callback is kept by the tab and runs after this
    // call has returned.
    tab.OnChange([card](bool on) {
        PlayClick();
        card->SetActive(on);
    });
}

}  // namespace

void UpgradesView::Bind(Binder& binder) {
    BIND(Btn_Bg, ChaoShi, Battle, PaiQian, ChaoShiCard, BattleCard, PaiQianCard);
}

void UpgradesView::Awake() {
    Instance = this;
    Btn_Bg->OnClick(this, &UpgradesView::OnClick_CloseView);
    ShowWith(*ChaoShi, ChaoShiCard);
    ShowWith(*Battle, BattleCard);
    ShowWith(*PaiQian, PaiQianCard);
}

void UpgradesView::OnEnable() {
    HoldPause();
}

void UpgradesView::OnClick_CloseView() {
    PlayClick();
    Log::Info("关闭当前界面");
    SetActive(false);
}
