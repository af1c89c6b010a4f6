#pragma once

#include <memory>
#include <vector>

#include "core/dialogs/TabRow.h"
#include "engine/scene/Component.h"

class BtnHuoJia;
struct WuPingInfo;

// The day panel's stocking tab. Its shelf buttons stand for the shop floor's shelves and work through them.
class ShangJia : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { SetHuoJiaInfo(nullptr); }

    // After goods have moved.
    void Refresh();

    std::shared_ptr<WuPingInfo> CurrentShangJiaWuPingInfo;  // the warehouse's own stack, or null

private:
    void SetHuoJiaInfo(std::shared_ptr<WuPingInfo> stack);

    TabRow TolgShangJiaTypeList;
    Handle<Node> ItemPanel;
    std::vector<Handle<BtnHuoJia>> HuoJiaList;
};
