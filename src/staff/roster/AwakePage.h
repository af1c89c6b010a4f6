#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class StaffManagement;
class Text;
class Toggle;
struct StaffCareerData;
struct YuanGongInfo;

// Takes a member at their level cap into an advanced career, for books or for a video.
class AwakePage : public Component {
public:
    void Init(std::shared_ptr<YuanGongInfo> member);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void OfferChoices();
    void Refresh();
    void OnAwakeClick();
    void OnAdAwake();
    void OnCancelClick();
    void AwakenInto(YuanGongInfo& member, const StaffCareerData& career);

    std::shared_ptr<YuanGongInfo> staffInfo;
    std::vector<const StaffCareerData*> lstCareers;
    const StaffCareerData* nextCareer = nullptr;

    std::vector<Handle<Toggle>> Choices;  // one for each of lstCareers
    Handle<Button> btnClose, btnAwake, btnCancel, btnAD;
    Handle<Text> Txt_Up_Occupation_Type, Txt_Next_Occupation_Type, Txt_Occupation_Type, txtDesc, txtAttr;
    Handle<Text> Txt_Level, Txt_Attack, Txt_Heal, Txt_Gather, txtNeed, Txt_Item_Num;
    Handle<Image> Img_Book;
    Handle<StaffManagement> ParPanel;
};
