/*
 * Builds a buff from its table row at a given level, and writes the text of its card.
 */
#include "night_defence/buffs/Buff.h"

#include "core/tables/Rows.h"
#include "engine/base/Format.h"

Buff Buff::FromRow(const FightSkillData& row, int level) {
    return {.buffID = row.Id,
            .buffName = row.SkillName,
            .nLevelMax = row.Value4,
            .nCurrentLevel = level,
            .buffDesc = row.Describe,
            .buffLvUpEffect = row.UpEffect,
            .value1 = static_cast<float>(row.Value1),
            .value2 = static_cast<float>(row.Value2),
            .value3 = static_cast<float>(row.Value3),
            .value4 = static_cast<float>(row.Value4),
            .InitialValue = row.InitialValue,
            .BuffType = static_cast<BuffTarget>(row.Target)};
}

std::string Buff::Description() const {
    // First aid heals as much each time it is taken.
    const float steps = buffID == BuffId::kFirstAid ? 0.f : static_cast<float>(nCurrentLevel - 1);
    // With an initial 20 and an effect of 5, level 3 gives 0.2 + 5 * 2 / 100 = 0.3, and level 1
    // just 0.2.
    return Format(buffDesc, InitialValue / 100 + buffLvUpEffect * steps / 100);
}
