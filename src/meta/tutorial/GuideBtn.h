#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
struct GuideData;

// The tutorial's button over one of many: a roster icon, a grid slot, a shelf, some goods or a staff card.
class GuideBtn : public Component {
public:
    void Init(const GuideData& step, Node& target);

    void Bind(Binder& binder) override;

private:
    void OnClick_Btn();
    void Press(Node& target) const;

    const GuideData* step_ = nullptr;
    ShownHandle<Node> target_;
    Handle<Button> Btn_Guide;
    Handle<Text> Txt_Occupation, Txt_Position;
};
