/*
 * Fills an item's card and ties its button to the item's action.
 */
#include "night_defence/items/DaojuItem.h"

#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void DaojuItem::Bind(Binder& binder) {
    BIND(txtNum, txtName, txtDesc, btnUse);
}

void DaojuItem::Init(const Daoju& daoju, int count) {
    txtName->SetText(daoju.name);
    txtDesc->SetText(daoju.desc);
    txtNum->SetNumber(count);
    // The action is copied because the Daoju may be gone by the time of the tap.
    btnUse->OnClick([action = daoju.action] {
        PlayClick();
        action();
    });
}
