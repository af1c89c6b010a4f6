#pragma once

#include <memory>
#include <vector>

#include "core/save/Records.h"
#include "engine/Singleton.h"
#include "engine/scene/Handle.h"
#include "night_defence/defenders/BattleItem.h"
#include "night_defence/roster/BattleIconItem.h"

// Who waits in the night's roster, who is picked, who stands on the grid, and who goes on to the next run.
class NightManager : public Singleton<NightManager> {
public:
    // Both rebuild the roster, the fit before the injured; RefreshList leaves out those on the grid.
    void Genrerate(Node& Parent);
    void RefreshList(Node& Parent);
    // Takes the member's icon out of the roster.
    void UpDate_List_Item(int ID);
    // Lists every member of staff on the defeat screen.
    void Genrerate_Lose(Node& parent);
    BattleIconItem& Genrerate_Item_No_Pool(std::shared_ptr<YuanGongInfo> info, Node& Parent, BattleIconType Type);

    // Nobody waits for a slot or a revival any more, and the roster and the grid show it.
    void DropPick();

    void lstBatlleItems_Clear();
    // A copy, so the loop over it may knock them out.
    template <class Kind = BattleItem>
    std::vector<Kind*> Defenders() const {
        std::vector<Kind*> found;
        for (BattleItem* defender : lstBatlleItems) {
            if (auto* ofKind = dynamic_cast<Kind*>(defender)) found.push_back(ofKind);
        }
        return found;
    }

    std::vector<Handle<BattleIconItem>> Temp_List;             // the roster
    Dictionary<std::shared_ptr<YuanGongInfo>> BattleYuanGong;  // by grid slot
    std::vector<Handle<BattleItem>> lstBatlleItems;
    std::vector<Handle<BattleIconItem>> Battle_Icon_List;  // the defeat screen's staff
    std::shared_ptr<YuanGongInfo> _Next_Info;              // last tapped there
    std::vector<Handle<BattleIconItem>> Battle_Next_List;  // chosen for the next run
    std::shared_ptr<YuanGongInfo> _Info;                   // last picked in the roster
    bool IsFound_Role = false;                             // _Info waits for a slot

private:
    void FillRoster(const StaffList& staff, Node& parent);
};
