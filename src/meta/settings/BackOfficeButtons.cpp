/*
 * Wires five debug buttons to BackOffice, three opening a window by its path and two flipping a
 * dock flag. Wire puts the same check and the same closing steps before each action.
 */
#include "meta/settings/BackOfficeButtons.h"

#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "meta/settings/BackOffice.h"

namespace {

void Switch(bool& shown, std::string_view name) {
    // Flipped first, so the toast names the new state.
    shown = !shown;
    ShowToast(Format("{0}已{1}", name, shown ? "打开" : "关闭"));
}

}  // namespace

void BackOfficeButtons::Bind(Binder& binder) {
    BIND(Btn_Office, Btn_DayPanel, Btn_Fortifications, Btn_Phases, Btn_NightTools, DebugPanel, mSettingUI);
}

void BackOfficeButtons::Awake() {
    Wire(*Btn_Office, [] { BackOffice::Instance->Open("scenes/office/BanGongDetail"); });
    Wire(*Btn_DayPanel, [] { BackOffice::Instance->Open("scenes/office/DayPanelUI"); });
    Wire(*Btn_Fortifications, [] { BackOffice::Instance->Open("scenes/office/ShengJiShow"); });
    Wire(*Btn_Phases, [] { Switch(BackOffice::Instance->showsPhaseButton, "阶段按钮"); });
    Wire(*Btn_NightTools, [] { Switch(BackOffice::Instance->showsNightTools, "夜间工具"); });
}

void BackOfficeButtons::Wire(Button& button, std::function<void()> action) {
    // The action is moved into the handler because it must outlive Wire. BackOffice is looked up
    // at each click, as it may not exist when the buttons are wired.
    button.OnClick([this, action = std::move(action)] {
        PlayClick();
        if (!BackOffice::Instance || !BackOffice::Instance->IsShown()) return ShowToast("进入游戏后才能使用");
        DebugPanel->SetActive(false);
        mSettingUI->SetActive(false);
        action();
    });
}
