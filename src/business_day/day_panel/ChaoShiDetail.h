/*
 * Declares the shop summary, which refills its texts each time it is enabled and offers the same
 * refill as a public call.
 */
#pragma once

#include "engine/scene/Component.h"

class Text;

// The day panel's summary of the shop.
class ChaoShiDetail : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override { UpdateChaoShiDetailInfo(); }

    void UpdateChaoShiDetailInfo();

private:
    Handle<Text> TxtMarketLevel, TxtMarketHp, TxtYuanGongNumber, TxtFangYuNumber;
    Handle<Text> TxtPaiQianOne, TxtPaiQianTwo, TxtPaiQianThree;
};
