#include "meta/tutorial/GuideUi.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/tutorial/GuideManager.h"
#include "meta/tutorial/GuideStep.h"
#include "night_defence/roster/NightManager.h"

namespace {

bool StandsOnGrid(EM_AtkType kind) {
    return std::ranges::any_of(NightManager::Instance().BattleYuanGong,
                               [kind](const auto& placed) { return placed.second->atkType == kind; });
}

}  // namespace

void GuideUi::Awake() {
    Instance = this;
}

// A step later, when the screens beneath have filled their lists and shelves.
void GuideUi::OnEnable() {
    GuideManager::Instance().Generate_Guide(GetNode());
    AfterReal(0, [] { GuideManager::Instance().SetNode_Action(); });
}

void GuideUi::OnDisable() {
    for (Node* page : GetNode().Children()) page->SetActive(false);
}

void GuideUi::Star_Next(int NextID, float WaitTime) {
    After(WaitTime, [this, NextID] { ShowDelayed(NextID); });
}

void GuideUi::ShowDelayed(int NextID) {
    const GuideData* step = Data().GuideEntity.Find(NextID);
    // Any other page comes up when its moment does.
    if (!step || step->Special == 1 || !IsPickStep(*step)) return;

    if (StandsOnGrid(KindToPick(*step))) {
        // The player was quicker, so the page that places the pick is left out too.
        Star_Next(step->Next + 1, DelaySeconds(*step));
    } else {
        GuideManager::Instance().Show_Guide_Bg(NextID);
    }
}
