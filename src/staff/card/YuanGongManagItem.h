#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;
struct YuanGongInfo;

// What a tap on a staff card does.
enum class StaffCardType {
    Plain,              // nothing: whoever made the card may listen to its toggle
    DispatchCandidate,  // picks the member for an expedition
    PickedMember,       // takes the member out of the team again
    TeamSlot,           // opens the member picker
    PreBattleRoster,    // opens the pre-battle screen's details
    ReturnTeam,         // nothing
};

// The staff card of every list: "Prefabs/Item/StaffItem", 172×224.
class YuanGongManagItem : public Component {
public:
    // A new card, the last child of `parent`, named after its place there.
    static YuanGongManagItem& Create(std::shared_ptr<YuanGongInfo> yuangong, Node& parent, StaffCardType type);

    void Init(std::shared_ptr<YuanGongInfo> yuangong, StaffCardType type);
    // Shows or hides the badge of a member who is picked for an expedition, or away on one.
    void SetDispatchBadge(bool shown);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    std::shared_ptr<YuanGongInfo> info;
    StaffCardType Type = StaffCardType::Plain;
    Handle<Toggle> Toggle_This;

private:
    void OnClic_This(bool value);
    void RestartCountdown();
    Routine YuanGon_UpData();

    Handle<Text> txtName, txtLevel, Txt_Icon_Name, Tex_Time, Dispatch;
    Handle<Image> Frame, Icon, Img_Occupation;
    Handle<Node> DispatchBadge, InjuryBadge;
};

// Gives each child of `slots` the card of one member, under its node "Seat", and empties the slots left over.
void SeatTeam(Node& slots, const std::vector<std::shared_ptr<YuanGongInfo>>& members, StaffCardType type);
