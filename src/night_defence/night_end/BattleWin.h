#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// The victory screen: the night's drops, taken plainly or multiplied by a video.
class BattleWin : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClcik_OK();
    void OnClcik_Ads_OK();

    Handle<Button> Btn_OK, Btn_Ads_OK;
    Handle<Text> Txt_Drop, Txt_Kill;
    Handle<Node> Content;
};
