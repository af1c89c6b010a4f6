#pragma once

#include "engine/scene/Component.h"

class Button;
class Toggle;

// The building window: one card under each of its three tabs.
class UpgradesView : public Component {
public:
    static inline Handle<UpgradesView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick_CloseView();

    Handle<Button> Btn_Bg;
    Handle<Toggle> ChaoShi, Battle, PaiQian;
    Handle<Node> ChaoShiCard, BattleCard, PaiQianCard;
};
