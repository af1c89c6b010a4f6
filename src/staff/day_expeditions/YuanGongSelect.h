#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class PaiQianPanel;
class TeamSheet;
class Toggle;

// Picks a day-based team from the first nine of the roster.
class YuanGongSelect : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }

    // Call it before showing the selector.
    void SeletcInit(int PaiQianIndex, PaiQianPanel& paiQianPanel);

private:
    void Refresh();
    void UpdateYuanGongList();
    void OnClickYuanGongToggleValueChange(size_t index, bool value);
    void OnClickBtnList(size_t index);
    void OnClickSure();

    std::vector<Handle<Toggle>> YuanGongToggleList;
    Handle<TeamSheet> TeamFigures;
    Handle<Button> BtnSure;
    Handle<PaiQianPanel> mPaiQianPanel;
    int mShowTanSuoType = 0;
};
