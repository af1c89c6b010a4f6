#include "night_defence/buffs/BattleMorale.h"

#include "core/resources/LoadedObject.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "meta/tutorial/GuideManager.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

// Enough for a level, so that the tutorial can show the choice of buffs.
constexpr int kTutorialMorale = 100;

}  // namespace

void BattleMorale::Bind(Binder& binder) {
    BIND(Time);
}

void BattleMorale::Init(int Number) {
    Num = Number;
    flying_ = false;
}

void BattleMorale::Fly() {
    if (std::exchange(flying_, true)) return;
    const Vec2 bar = NightPanelUI::Instance->MoraleFlyPos->WorldPosition();
    Tween::MoveInWorld(GetNode(), bar, Time).Eased(Ease::InOutQuad).OnComplete([this] { Arrive(); });
}

void BattleMorale::Arrive() {
    NightPanelUI& night = *NightPanelUI::Instance;
    LoadedObject::PushObject(GetNode());
    if (std::exchange(GuideManager::Instance().Is_First_Fly, false)) return night.Add_Fill(kTutorialMorale);
    // Booked before the bar fills: a level with no buff left to offer is settled at once.
    night.Fill_Max_Number += Num;
    night.Add_Fill(Num);
}
