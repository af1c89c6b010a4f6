/*
 * Registers the classes of the night battle for layouts to name: buffs, the build menu, defenders,
 * items, monsters, projectiles and the screens before and after a fight. App runs it after the day
 * screen's list and before the first scene loads. Nothing is created here; the function only fills
 * the registry it is given.
 */
#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "night_defence/buffs/BattleMorale.h"
#include "night_defence/buffs/BuffItem.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/buffs/BuffPanel.h"
#include "night_defence/build_menu/DragItem.h"
#include "night_defence/build_menu/JianZaoPanel.h"
#include "night_defence/build_menu/JianZhaoItem.h"
#include "night_defence/build_menu/TowerBase.h"
#include "night_defence/defenders/JianTaItem.h"
#include "night_defence/defenders/JianZaoButton.h"
#include "night_defence/defenders/PaoTaItem.h"
#include "night_defence/defenders/WeiQiangItem.h"
#include "night_defence/items/DaojuItem.h"
#include "night_defence/items/DaojuPanel.h"
#include "night_defence/monsters/Hit.h"
#include "night_defence/monsters/MonsterAttack.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/night_end/BattleLoding.h"
#include "night_defence/night_end/BattleLoseView.h"
#include "night_defence/night_end/BattleRevive.h"
#include "night_defence/night_end/BattleWin.h"
#include "night_defence/night_end/DetailsTipLose.h"
#include "night_defence/pre_battle/DetailsTip.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "night_defence/pre_battle/WarningMask.h"
#include "night_defence/projectiles/BulletCtr.h"
#include "night_defence/projectiles/CloseEffect.h"
#include "night_defence/projectiles/FireCircalEffAttack.h"
#include "night_defence/projectiles/PaiTaBullet.h"
#include "night_defence/projectiles/PaoEffAttack.h"
#include "night_defence/projectiles/WeiQianBullet.h"
#include "night_defence/roster/BattleIconItem.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/screen/NightTxtColorChange.h"
#include "night_defence/shop/MarKetHp.h"

void RegisterNightDefence(ComponentRegistry& registry) {
    // In alphabetical order.
    REGISTER(BattleIconItem);
    REGISTER(BattleLoding);
    REGISTER(BattleLoseView);
    REGISTER(BattleMorale);
    REGISTER(BattleRevive);
    REGISTER(BattleWin);
    REGISTER(BuffItem);
    REGISTER(BuffManager);
    REGISTER(BuffPanel);
    REGISTER(BulletCtr);
    REGISTER(CloseEffect);
    REGISTER(DaojuItem);
    REGISTER(DaojuPanel);
    // DetailsTip comes from pre_battle and DetailsTipLose from night_end. They are separate
    // classes, so a change to one leaves the other as it was.
    REGISTER(DetailsTip);
    REGISTER(DetailsTipLose);
    REGISTER(DragItem);
    REGISTER(FireCircalEffAttack);
    REGISTER(Hit);
    REGISTER(JianTaItem);
    // JianZaoButton is declared under defenders, while JianZaoPanel on the next line belongs to
    // build_menu, despite the shared prefix.
    REGISTER(JianZaoButton);
    REGISTER(JianZaoPanel);
    // Spelt Zhao where the panel above has Zao. Each line must match its own class declaration, so
    // a rename has to cover the header and this line together.
    REGISTER(JianZhaoItem);
    // The capital K is part of the class name, and C++ tells it apart from Market.
    REGISTER(MarKetHp);
    REGISTER(MonsterAttack);
    REGISTER(MonsterCtr);
    REGISTER(MonsterView);
    REGISTER(NightPanelUI);
    REGISTER(NightTxtColorChange);
    // Begins with Pai, while PaoTaItem and PaoEffAttack begin with Pao; a search by prefix finds
    // only some of them.
    REGISTER(PaiTaBullet);
    REGISTER(PaoEffAttack);
    REGISTER(PaoTaItem);
    REGISTER(TowerBase);
    REGISTER(WarningMask);
    REGISTER(WeiQianBullet);
    REGISTER(WeiQiangItem);
}
