/*
 * Declares the warehouse tab, which clears its detail text whenever it is enabled, so that no
 * description from an earlier visit lingers.
 */
#pragma once

#include "core/dialogs/TabRow.h"
#include "engine/scene/Component.h"

class Text;
struct WuPingInfo;

// The day panel's warehouse tab.
class CangKuDetail : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { ClearDetail(); }

private:
    void ShowWuPingItemDetail(const WuPingInfo& stack);
    void ClearDetail();

    TabRow TogCangKuTypeList;
    Handle<Text> txtDetail, txtPrice;
};
