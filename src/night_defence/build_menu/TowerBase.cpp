/*
 * Makes a tap on a building's marker store its node as the night panel's selection, replacing the
 * previous one.
 */
#include "night_defence/build_menu/TowerBase.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/screen/NightPanelUI.h"

void TowerBase::Bind(Binder& binder) {
    binder.Sibling(Btn_This);
}

void TowerBase::Awake() {
    Btn_This->OnClick([this] { NightPanelUI::Instance->SelectObj = &GetNode(); });
}
