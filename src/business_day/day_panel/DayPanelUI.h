#pragma once

#include "core/dialogs/NoticeWindow.h"
#include "core/dialogs/TabRow.h"

class Text;

// The manager's day panel: a summary of the shop, the warehouse, and stocking with its pricing steps.
class DayPanelUI : public NoticeWindow {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateChaoShiTypeChange();

    TabRow LeftDownToggleList;
    Handle<Node> YingYeZhunBeiPanel, ShangJiaPanel, YingYeStartPanel;
    Handle<Text> mTxtDay;
};
