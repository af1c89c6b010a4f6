/*
 * Runs the day panel's window: it holds the game paused, shows the day number and picks the part
 * that fits the shop's phase. Closing by the button starts the music that suits the shop behind, a
 * battle track or the background sound.
 */
#include "business_day/day_panel/DayPanelUI.h"

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void DayPanelUI::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(YingYeZhunBeiPanel, ShangJiaPanel, YingYeStartPanel, mTxtDay);
    LeftDownToggleList.Bind(binder, "LeftDownToggleList", "Pages");
}

void DayPanelUI::Awake() {
    NoticeWindow::Awake();
    // Hiding the panel stops the music, but the shop behind it is still there.
    GetNode().At<Button>("Btn_Close").OnClick([] {
        MusicHelper::GetInstance().PlayMusic(Market().Is_Battle ? "战斗BGM" : "超市营业中背景音效", true);
    });
    LeftDownToggleList.chosenColour = Config::colorOrange;
    LeftDownToggleList.otherColour = Config::colorWhite;
    LeftDownToggleList.Wire();
}

void DayPanelUI::OnEnable() {
    HoldPause();
    mTxtDay->SetText(Format("第{0}天", Market().CurrentDay));
    // The phase is read only here, on enabling, so a change while the panel is open shows the next
    // time it is enabled.
    UpdateChaoShiTypeChange();
}

void DayPanelUI::OnDisable() {
    MusicHelper::GetInstance().StopMusic();
}

void DayPanelUI::UpdateChaoShiTypeChange() {
    const ChaoShiType phase = Market().mChaoShiType;
    // Each of the three parts is tied to one phase, so at most one is visible, and none in any
    // other phase.
    YingYeZhunBeiPanel->SetActive(phase == ChaoShiType::ZhunBeiYingYe);
    ShangJiaPanel->SetActive(phase == ChaoShiType::KaiShiYingYe);
    YingYeStartPanel->SetActive(phase == ChaoShiType::DaYang);
}
