#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// What the ending window and a row of the achievement list share: an ending's plate, title, condition and reward.
class EndingCard : public Component {
public:
    void Bind(Binder& binder) override;

protected:
    void ShowEnding(int id);

private:
    Handle<Image> Img_Plate;
    Handle<Text> Txt_Title_Content, Txt_Conditions, Txt_Rewards_Coid_Number, Txt_Rewards_Materials_Number;
    Handle<Node> Obj_Coid, Obj_Materials;
};
