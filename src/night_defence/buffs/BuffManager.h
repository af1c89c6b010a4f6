#pragma once

#include <tsl/ordered_map.h>

#include "core/tables/Rows.h"
#include "engine/scene/Component.h"
#include "night_defence/buffs/Buff.h"

struct StoryBuff;

// The values of BuffManager::nStartBuff.
namespace StartBuff {
inline constexpr int kDefence = 1;
inline constexpr int kAttack = 2;
inline constexpr int kSpeed = 3;
inline constexpr int kAll = 4;
}  // namespace StartBuff

// Owns the night's battle buffs and the day's modifiers. Nothing here is saved.
class BuffManager : public Component {
public:
    static inline Handle<BuffManager> Instance;

    void Awake() override;

    // Holds the buff in place of its lower level, and applies it.
    void Take(const Buff& buff);
    // Applies a held buff to whoever stands on the grid now; any other id does nothing.
    void DoAction(int id);
    // Null unless it is held.
    const Buff* Held(int id) const;
    // 0 unless it is held.
    float StrengthOf(int id) const;

    bool HasStartBuff(int kind) const { return nStartBuff == kind || nStartBuff == StartBuff::kAll; }
    // Two or more shield guards stand on the grid.
    static bool Estimate_Have_Team();
    static void UpdateArcherCommonBuff();

    void ClearBuffWhenStart();
    void ClearBuffWhenDayLight();
    void UpdatePaperBuff();
    void UpdateStoryBuff();
    void AddDayModifiers(const StoryBuff& modifiers);

    // The night
    int nStartBuff = StartBuff::kDefence;
    int nLevelUpNum = 0;
    int nBuffMaxUpStaff = 0, nStartAddUpStaff = 0;  // extra places on the grid: from buff 3, and from level-ups
    float fVertigoPer = 0, fVertigoTime = 0;
    bool bIsImmShoot = false, bIsPaoDoubleShoot = false;
    float fPaoDoubleDamagePer = 0, fPaoBigDamagePer = 0, fPaoEffScale = 0;
    float fArcherSpeed = 0, fAOEPer = 0, fPenetratePer = 0, fFireCircalPer = 0;
    tsl::ordered_map<int, Buff> dicBuffsIn;

    // The day, in percent
    float fCustomer = 0, fGouMaiYuWang = 0, fPriceAddPer = 0, fDoubleBuyPer = 0, fPaiQianHarvest = 0;
    float fMonsterDropItemPerAdd = 0, fMonsterDropMaterialPerAdd = 0;
    tsl::ordered_map<int, float> dicPriceAdd, dicSaleAdd, dicGetAdd;  // by goods type
    tsl::ordered_map<int, EntryTableData> dicBuffsOut;                // the rewards chosen since the last night

private:
    // What each buff does, by its id.
    using Effect = void(const Buff& buff);
    Effect DoAc1, DoAc2, DoAc3, DoAc29;                                     // everyone
    Effect DoAc4, DoAc5, DoAc6, DoAc7;                                      // the shop's gun
    Effect DoAc8, DoAc9, DoAc10, DoAc11, DoAc12, DoAc13, DoAc14;            // throwers
    Effect DoAc15, DoAc16, DoAc17, DoAc18, DoAc19, DoAc20, DoAc21, DoAc22;  // shield guards
    Effect DoAc23, DoAc24, DoAc25, DoAc26, DoAc27, DoAc28;                  // archers
    Routine Regenerate(float hitPoints, float interval);

    RoutineHandle Ac1;
};
