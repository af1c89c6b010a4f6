#pragma once

#include <memory>

#include "engine/scene/Component.h"

class BattleItem;
struct YuanGongInfo;

// One slot of the defence grid. Touching it collects the morale on the field and puts the picked member on it.
class JianZaoButton : public Component {
public:
    int Index() const;
    bool Occupied() const;
    // Whatever the limit says.
    BattleItem& Place(std::shared_ptr<YuanGongInfo> member);

    void Bind(Binder& binder) override;
    void OnEnable() override { bIsCanFly = true; }
    bool TakesTaps() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;

private:
    void CollectMorale();
    void PlacePicked();
    static void Buff_Add(BattleItem& defender);

    float Time = 1;  // between two collections
    bool bIsCanFly = true;
};
