/*
 * On waking, the panel gives its cards three effects to run when tapped. Each effect logs, sounds
 * and shows itself through Launch, then acts at once on the monsters alive at that moment, so
 * later arrivals are untouched.
 */
#include "night_defence/items/DaojuPanel.h"

#include "core/audio/MusicHelper.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "night_defence/items/DaojuItem.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

constexpr int kStock = 10;

// Pixels, and seconds.
constexpr float kRocketPush = 200, kRocketStartY = -1107;
constexpr float kHoldTime = 5;
constexpr float kTarStartY = -530, kTarEndY = 900;

Node& Launch(std::string_view logLine, std::string_view effect, float y, std::string_view sound) {
    Log::Info("{}", logLine);
    MusicHelper::GetInstance().PlayEffect(sound);
    return NightPanelUI::Instance->ShowEffect(effect, {0, y / kPixelsPerUnit});
}

void FireRocket() {
    Launch("发射火箭弹", "Effect/efx_16", kRocketStartY, "技能1击退");
    // Shove shortens the push near the top of the screen, so not every monster goes the full
    // distance.
    for (MonsterCtr* monster : NightPanelUI::Instance->LiveMonsters()) monster->Shove({0, kRocketPush}, 1);
}

void CallBlizzard() {
    Launch("发射冰冻飓风", "Effect/efx_17", 0, "技能2闪电麻痹");
    // The shove is a single pixel; what holds the monster is its length, since LateUpdate does not
    // walk a monster that is still recoiling.
    for (MonsterCtr* monster : NightPanelUI::Instance->LiveMonsters()) monster->Shove({0, 1}, kHoldTime);
}

void SpreadTar() {
    // The tween moves just the picture. The slowing does not wait for it to reach a monster.
    Tween::MoveY(Launch("粘土出击", "Effect/efx_18", kTarStartY, "技能3火焰攻击"), kTarEndY, 1);
    for (MonsterCtr* monster : NightPanelUI::Instance->LiveMonsters()) monster->SlowDown();
}

}  // namespace

void DaojuPanel::Bind(Binder& binder) {
    BIND(daojuItems);
}

void DaojuPanel::Awake() {
    const Daoju lstDaoju[] = {
        {"火箭弹", "击退敌人", FireRocket},
        {"冰冻飓风", "定身敌人5秒", CallBlizzard},
        {"粘稠焦土", "减速敌人", SpreadTar},
    };
    // at() throws if the layout binds fewer than three cards.
    for (size_t i = 0; i < std::size(lstDaoju); ++i) daojuItems.at(i)->Init(lstDaoju[i], kStock);
}
