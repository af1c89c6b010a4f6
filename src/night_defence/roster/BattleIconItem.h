#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;
struct YuanGongInfo;

// The list that an icon stands in, which decides what a tap on it does.
enum class BattleIconType { Roster, DefeatList, NextRun };

// A member of staff in the night's lists: "Prefabs/Item/BattleIcon_Item", 160×200.
class BattleIconItem : public Component {
public:
    void Init(std::shared_ptr<YuanGongInfo> info, BattleIconType Type);

    void Bind(Binder& binder) override;

    std::shared_ptr<YuanGongInfo> _info;
    Handle<Toggle> toggle;
    BattleIconType mType = BattleIconType::Roster;

private:
    void OnClic_This(bool value);
    void PickForNight();
    void OfferForNextRun();
    void LeaveNextRun();
    Routine YuanGon_UpData();

    Handle<Image> Img_Icon, Img_Occupation;
    Handle<Text> Txt_Name, Txt_Level, Txt_Heal, Txt_Hp, Text_State;
    Handle<Node> Injury;
};
