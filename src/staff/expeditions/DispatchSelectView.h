#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Text;
class YuanGongManagItem;
struct YuanGongInfo;

// The member picker of the dispatch window.
class DispatchSelectView : public Component {
public:
    static inline Handle<DispatchSelectView> Instance;

    // Describes a candidate, and takes them into the team if they can go.
    void In_Fill_in(const std::shared_ptr<YuanGongInfo>& member);
    void Unpick(const YuanGongInfo& member);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Creant_Item();
    void In_Fill_On();
    void UpDate_Text(const YuanGongInfo* member);
    void OnClicl_Sure();
    void OnClick_Cancle();
    void OnClick_Close();

    std::vector<Handle<YuanGongManagItem>> ItmeList;
    Handle<Button> Btn_Sure, Btn_Cancel, Btn_Close;
    Handle<Text> Txt_Stats, Txt_PerName, Txt_PerStatus, Txt_Occupation, Txt_Peculiarity;
    Handle<Node> Btn_DuiWuList, Content, Described, Hint;
};
