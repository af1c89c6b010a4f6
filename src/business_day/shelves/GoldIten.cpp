/*
 * Flies a coin pickup to the counter with its sum on show, then returns the node for reuse and has
 * the main view update.
 */
#include "business_day/shelves/GoldIten.h"

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "core/audio/MusicHelper.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Text.h"

void GoldIten::Bind(Binder& binder) {
    BIND(Time, Txt_Income);
}

void GoldIten::FlyTo(const Node& counter) {
    Txt_Income->SetText(Format("+{0}", Gold_Number));
    Tween::MoveInWorld(GetNode(), counter.WorldPosition(), Time).Eased(Ease::InQuad).OnComplete([this] {
        MusicHelper::GetInstance().PlayEffect("获得金币");
        Land();
    });
}

void GoldIten::Land() {
    // Cleared before the node is handed back, so that its next use does not start with the old
    // sum.
    Gold_Number = 0;
    // It leaves the list first, so the list does not go on pointing at a node that has been put
    // away.
    std::erase(MainManager::Instance().Gold_List, this);
    LoadedObject::PushObject(GetNode());
    if (MainView::Instance) MainView::Instance->UpDate_TexNum();
}
