/*
 * Fills one card for each career the member can move to and passes the picked one to the staff
 * tab. Init has to run before a click, because it builds ShiftCareer, and the handlers set in
 * Awake know only a position in that list.
 */
#include "staff/office/YuanGongUpShiftPanel.h"

#include "core/audio/MusicHelper.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "staff/office/YuanGongGuanLiShow.h"
#include "staff/roster/Training.h"

void YuanGongUpShiftPanel::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(Choices);
}

void YuanGongUpShiftPanel::Awake() {
    NoticeWindow::Awake();
    for (size_t k = 0; k < Choices.size(); ++k) Choices[k]->OnClick([this, k] { ChooseCareer(k); });
}

void YuanGongUpShiftPanel::Init(const YuanGongInfo& ShowYuanGongInfo) {
    ShiftCareer = Advancements(CareerOf(ShowYuanGongInfo));
    for (size_t k = 0; k < Choices.size(); ++k) {
        Node& card = Choices[k]->GetNode();
        // With two advancements, cards 0 and 1 show and the rest are hidden, so no visible card
        // points past the end of ShiftCareer.
        card.SetActive(k < ShiftCareer.size());
        if (k >= ShiftCareer.size()) continue;
        card.At<Image>("Kind").SetPicture(DataManager::AtkType_Icon(ShiftCareer[k]->AttType));
        card.At<Text>("txtShift").SetText(TextOf(ShiftCareer[k]->Name));
        card.At<Text>("txtDesc").SetText(TextOf(ShiftCareer[k]->CareerDescr));
    }
    SetActive(true);
}

void YuanGongUpShiftPanel::ChooseCareer(size_t index) {
    PlayClick();
    YuanGongGuanLiShow::Instance->Promote(*ShiftCareer.at(index));
    SetActive(false);
}
