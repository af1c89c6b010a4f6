#include "night_defence/screen/NightPanelUI.h"

#include "core/dialogs/WindowQueue.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "night_defence/buffs/BattleMorale.h"
#include "night_defence/buffs/BuffManager.h"

namespace {

// Past the end of the table, the last row serves.
int MoraleForLevel(int level) {
    const int lastLevel = static_cast<int>(Data().mFightLevel.Sheet1.size());
    return std::max(1, Data().FightLevelEntity.At(std::min(level, lastLevel)).Exp);
}

}  // namespace

void NightPanelUI::DropMorale(int amount, Vec2 position) {
    auto& pickup = LoadedObject::GetObject<BattleMorale>("Prefabs/Item/MoraleItem", *MoraleContent);
    pickup.GetNode().SetWorldPosition(position);
    pickup.Init(amount);
}

void NightPanelUI::MoraleFly() {
    for (Node* pickup : MoraleContent->Children()) {
        if (pickup->IsActive()) pickup->Require<BattleMorale>().Fly();
    }
}

void NightPanelUI::Add_Fill(int Number) {
    FillLevelNum = MoraleForLevel(BuffManager::Instance->nLevelUpNum + 1);
    Log::Info("当前升级需要士气数{}", FillLevelNum);
    UpdateTaMaxNum();

    Log::Info("当前士气{}增加士气：{}当前士气最大值：{}", Fill_Number, Number, FillLevelNum);
    Fill_Number += static_cast<float>(Number);
    const float share = Fill_Number / static_cast<float>(FillLevelNum);
    Fill->SetFill(share);
    if (share < 1) return;
    // The cards come away from the finger, so that a tap on the field meant for a square never chooses one unread. A
    // bar filled again meanwhile offers them once more; whichever opens first shows them.
    WindowQueue::OfferAwayFromFinger(*this, [this] {
        if (Saves().BattleType == BattleType::BattleOver || Fill_Number < static_cast<float>(FillLevelNum)) return;
        Log::Info("弹出界面选择技能");
        BuffChoicePanel->SetActive(true);
    });
}

void NightPanelUI::Clear_Fill() {
    Fill_Number = 0;
    Fill->SetFill(0);
}
