/*
 * Shows one roster member as a toggle and, when switched on, fires ShowYuanGongDetail with its
 * index, which the staff page answers with the details.
 */
#include "staff/office/TogYuanGong.h"

#include "core/events/ActionCallBack.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Toggle.h"
#include "staff/office/OfficeTiles.h"

void TogYuanGong::Bind(Binder& binder) {
    binder.Sibling(mTogToggle);
}

void TogYuanGong::Awake() {
    mTogToggle->OnChange([this](bool on) {
        if (on) ActionCallBack::Instance().ShowYuanGongDetail.Fire(mTogIndex);
    });
}

void TogYuanGong::Init(int index, bool selected) {
    mTogIndex = index;
    // Set quietly, so that building the list fires no event.
    mTogToggle->SetOnQuietly(selected);
    ShowPerson(GetNode(), Market().CurrentHasYuanGongList.at(index).get());
}
