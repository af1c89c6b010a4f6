#pragma once

#include <vector>

#include "engine/scene/Component.h"

class PaiQianPanel;
class TanSuoCommonPanel;
class Toggle;
class YuanGongSelect;

// The office's expedition tab. Its row of tabs holds the teams at home and then the expeditions under way.
class PaiQianShow : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { UpdateDayChange(); }

    // Opens the staff selector for the team shown.
    void OnClickSelect();
    void UpdatePaiQianList();
    void ShowLatestExpedition();

private:
    void UpdateDayChange();
    void OnTanSuoValueChange(int index, bool value);
    void ShowExpedition(size_t index);

    std::vector<Handle<Toggle>> TogTanSuoList;
    std::vector<Handle<PaiQianPanel>> mPaiQianPanelList;
    Handle<YuanGongSelect> mYuanGongSelect;
    Handle<TanSuoCommonPanel> mTanSuoCommonPanel;
    Handle<Node> Content;
    int TanSuoType = 0;
};
