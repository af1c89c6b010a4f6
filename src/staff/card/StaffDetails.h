#pragma once

#include "engine/scene/Component.h"

class Image;
class ScrollView;
class Text;
struct YuanGongInfo;

// One member's portrait, career, figures and traits: the `<StaffDetails name="Details"/>` piece of theme/Staff.xml.
// It is as wide as its parent (840 or more) and 640 high, unless the layout gives another height.
class StaffDetails : public Component {
public:
    // Null empties it.
    void Show(const YuanGongInfo* member);

    void Bind(Binder& binder) override;

private:
    void ShowIdentity(const YuanGongInfo& member);
    void ShowFigures(const YuanGongInfo& member);
    void ShowTraits(const YuanGongInfo& member);

    Handle<Node> Filled, Nobody, txtContent;
    Handle<Image> Frame, Icon, Img_Occupation;
    Handle<Text> txtName, Txt_Icon, txtLevel, txtMaxLevel, txtCareer, txtDesc;
    Handle<Text> txtAttack, txtHp, txtCollect, txtAtkType, txtDistance, txtAtkSpeed, txtAtkArea;
    Handle<ScrollView> Traits;
};
