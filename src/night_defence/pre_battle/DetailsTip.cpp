/*
 * Shows one staff member and offers healing when that member is injured. `Init` keeps shared
 * ownership of the record and must run before `Heal`, which changes it in place.
 */
#include "night_defence/pre_battle/DetailsTip.h"

#include "core/audio/MusicHelper.h"
#include "core/save/Records.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "staff/card/StaffDetails.h"

void DetailsTip::Bind(Binder& binder) {
    BIND(Details, Btn_Recovery, Btn_Sure, Btn_Close);
}

void DetailsTip::Awake() {
    Btn_Recovery->OnClick(this, &DetailsTip::Heal);
    Btn_Sure->OnClick([this] {
        Log::Info("确定");
        Close();
    });
    Btn_Close->OnClick(this, &DetailsTip::Close);
}

void DetailsTip::Init(std::shared_ptr<YuanGongInfo> info) {
    _Info = std::move(info);
    Details->Show(_Info.get());
    const bool injured = _Info->em_healType == EM_HealType::hert;
    // One of the two buttons is shown at a time: healing for the injured, a plain confirmation for
    // the rest.
    Btn_Recovery->SetActive(injured);
    Btn_Sure->SetActive(!injured);
}

void DetailsTip::Heal() {
    Log::Info("回复");
    _Info->em_healType = EM_HealType::good;
    _Info->Hear_Recover_Time = kFullRecoveryTime;
    // Redraws the roster behind the window, whose cards and counts still show the injury.
    MonsterView::Instance->ShowEveryone();
    Close();
}

void DetailsTip::Close() {
    PlayClick();
    SetActive(false);
}
