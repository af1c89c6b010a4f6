/*
 * Sells three upgrades for kill points: attack, speed and a heal. Each has its own level, which
 * picks a row of the skill table and so sets both gain and price. A click looks up the row, pays,
 * applies the gain to everyone on the grid, raises the level and redraws the label from the next
 * row. Up_Skill puts levels, totals and labels back whenever the screen is shown.
 */
#include "night_defence/screen/NightPanelUI.h"

#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/roster/NightManager.h"

namespace {

// Past the end of the table, the last row serves.
const SkillLevelData& UpgradeRow(int level) {
    // With a last Id of 10, levels 11 and 12 both read row 10, so buying goes on at that row's
    // price and gain. The last row must hold the highest Id.
    return Data().GetSkillLevel(std::min(level, Data().mSkillLevel.Sheet1.back().Id));
}

std::string CostCaption(int cost) {
    return Format("消耗积分：{0}", cost);
}

// Upgrades everyone on the grid, each with a flourish.
template <class Change>
void UpgradeDefenders(std::string_view effect, Change change) {
    for (BattleItem* defender : NightManager::Instance().Defenders()) {
        change(*defender);
        NightPanelUI::Instance->ShowEffect(effect, defender->GetNode().WorldPosition());
    }
}

}  // namespace

void NightPanelUI::BindUpgradeButtons() {
    Btn_Add_Attack->OnClick(this, &NightPanelUI::OnClick_Add_Attack);
    Btn_Add_Speed->OnClick(this, &NightPanelUI::OnClick_Add_Speed);
    Btn_Add_Health->OnClick(this, &NightPanelUI::OnClick_Add_Health);
}

void NightPanelUI::Up_Skill() {
    Attack_Level = Speed_Level = Health_Level = 1;
    Add_Attack_Number = 0;
    Add_Speed_Number = 0;
    ShowAttackUpgrade();
    ShowSpeedUpgrade();
    ShowHealthUpgrade();
    // This has to follow ShowSpeedUpgrade, which has just written "+0%" here; the percent sign
    // comes back with the first purchase.
    Txt_Speed_Num->SetText("+0");
    Txt_Health_Const->SetText(Format("消耗积分{0}", UpgradeRow(1).ThirdConsume));
}

bool NightPanelUI::PayForUpgrade(int cost) {
    return PayKillPoints(cost, "积分不够");
}

void NightPanelUI::OnClick_Add_Attack() {
    const SkillLevelData& row = UpgradeRow(Attack_Level);
    // A refusal returns before anything has changed, so level, total and labels stay as they were.
    if (!PayForUpgrade(row.FristConsume)) return;
    Log::Info("攻击力提升");
    Add_Attack_Number += row.positionOne;
    // This adds the row's share and not the total: rows of 5 and then 10 raise a defender who
    // stands through both by 15.
    UpgradeDefenders("Effect/Upgrade",
                     [&](BattleItem& defender) { defender.BulletGongJiLi += static_cast<float>(row.positionOne); });
    ++Attack_Level;
    ShowAttackUpgrade();
}

void NightPanelUI::OnClick_Add_Speed() {
    const SkillLevelData& row = UpgradeRow(Speed_Level);
    if (!PayForUpgrade(row.SecondConsume)) return;
    Log::Info("攻速提升");
    Add_Speed_Number += row.positionTwo;
    // Unlike attack, the setter is handed the running total: purchases of 10 and 5 pass 10 and
    // then 15.
    UpgradeDefenders("Effect/Upgrade", [&](BattleItem& defender) { defender.SetSpeedUpgrade(Add_Speed_Number); });
    ++Speed_Level;
    ShowSpeedUpgrade();
}

void NightPanelUI::OnClick_Add_Health() {
    const SkillLevelData& row = UpgradeRow(Health_Level);
    if (!PayForUpgrade(row.ThirdConsume)) return;
    Log::Info("体力恢复");
    UpgradeDefenders("Effect/Heal",
                     [&](BattleItem& defender) { defender.Heal(defender.MaxHp * row.positionThree / 100); });
    ++Health_Level;
    ShowHealthUpgrade();
}

void NightPanelUI::ShowAttackUpgrade() {
    const SkillLevelData& next = UpgradeRow(Attack_Level);
    Txt_Attack_Number->SetText(Format("攻击+{0}", next.positionOne));
    Txt_Attack_Const->SetText(CostCaption(next.FristConsume));
    Txt_Temp_Num->SetText(Format("+{0}", Add_Attack_Number));
}

void NightPanelUI::ShowSpeedUpgrade() {
    const SkillLevelData& next = UpgradeRow(Speed_Level);
    Txt_Speed_Number->SetText(Format("攻速+{0}%", next.positionTwo));
    Txt_Speed_Const->SetText(CostCaption(next.SecondConsume));
    Txt_Speed_Num->SetText(Format("+{0}%", Add_Speed_Number));
}

void NightPanelUI::ShowHealthUpgrade() {
    const SkillLevelData& next = UpgradeRow(Health_Level);
    Txt_Health_Number->SetText(Format("恢复{0}%体力", next.positionThree));
    Txt_Health_Const->SetText(CostCaption(next.ThirdConsume));
}
