#pragma once

#include "engine/scene/Component.h"

class Button;
class ZhaoMuJieGuo;

// The recruitment window. It opens on the candidates who are waiting, or else on the notices.
class YuanGongZhaoMuPanel : public Component {
public:
    // Shows a fresh, free set of normal candidates in the open window.
    void Init();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Button> btnClose;
    Handle<ZhaoMuJieGuo> ZhaoMuPanel;
    Handle<Node> NoticePage;
};
