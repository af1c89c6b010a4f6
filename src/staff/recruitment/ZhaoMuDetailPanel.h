#pragma once

#include <vector>

#include "core/tables/Ids.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;
class ZhaoMuJieGuo;

// The notice page: three kinds of notice, each for a price, and one cooldown that a video can skip.
class ZhaoMuDetailPanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshByType();
    void ShowCooldown();
    bool MayPublish() const;
    void FaBuOnClick();
    void OnClick_Refresh();

    RecruitType emType = RecruitType::Putong;

    std::vector<Handle<Toggle>> Notices;  // by recruit type, from 1
    Handle<Text> txtDesc, txtPrice, txtTimeCount;
    Handle<Node> Cooldown;
    Handle<Button> btnFabu, btnRefresh;
    Handle<ZhaoMuJieGuo> zhaomujieguoPanel;
};
