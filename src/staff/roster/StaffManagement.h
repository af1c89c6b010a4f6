#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class AwakePage;
class Button;
class DetailPage;
class OKPanel;
class SendPage;
class StaffDetails;
class Text;
class Toggle;
class YuanGongManagItem;
struct YuanGongInfo;

// The staff window: the roster under three tabs, and everything that can be done to one member.
class StaffManagement : public Component {
public:
    enum class EM_StaffStateType { All, good, hert };

    // Rebuilds the tab's cards and the details, keeping the selection.
    void Refresh();
    // Redraws the tab captions and the details; null empties them.
    void RefreshTxt(const std::shared_ptr<YuanGongInfo>& yuangong);
    void OnLevelUpClick();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    std::shared_ptr<YuanGongInfo> CurrentSelect;
    std::vector<Handle<YuanGongManagItem>> lstStaffs;  // turning a card's toggle on selects its member
    Handle<Button> btnLevelUp;

private:
    void ShowTab(EM_StaffStateType tab);
    void RefreshStaffInfo();
    void AddCard(const std::shared_ptr<YuanGongInfo>& yuangong);
    bool RequireSelection() const;
    void LevelUpSelected();
    Routine NoTouch(Handle<Button> btn);
    void OnJieGuClick();
    void DismissSelected();
    void OnSendClick();
    void OnStoryClick();

    EM_StaffStateType index = EM_StaffStateType::All;
    RoutineHandle coNoTouch;

    Handle<Toggle> TogStaff, TogHealth, TogHert;
    Handle<Node> Content, Price;
    Handle<StaffDetails> Details;
    Handle<Text> txtCoin, txtCailiao;
    Handle<Button> BtnStory, btnClose, btnSend, btnJieGu;
    Handle<DetailPage> StaffDetailPage;
    Handle<AwakePage> awakepage;
    Handle<SendPage> sendPage;
    Handle<OKPanel> okPanel;
};
