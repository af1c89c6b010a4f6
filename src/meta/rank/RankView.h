/*
 * Declares the rank window, whose boards and rename dialog share one set of bound widgets. Bind
 * must fill the handles before Awake attaches the handlers to them.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/account/Replies.h"

class Button;
class InputField;
class Text;
class Toggle;

// The rank window: the players' and the districts' boards, the player's own row, and the rename dialog.
class RankView : public Component {
public:
    // Set in Bind, and empty until a window has been bound.
    static inline Handle<RankView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // For a district's reply; does nothing unless the district toggle is still on.
    void ShowDistrictPlayers(const PlayerBoard& players);

private:
    void OnClick_Total(bool on);
    void OnClick_District(bool on);
    void Gencent_Item(const PlayerBoard& dic);
    void Gencent_Distirct_Item(const DistrictBoard& dic);
    void update_Play_Data();
    void OnClick_Close();

    // Renaming
    void BindRenameButtons();
    void OnClick_Edit();
    void OfferRename();
    void Have_Input_Field(const std::string& Str);
    void OnClick_Sure();
    void OnClick_Ads_Sure();
    void SendName();
    // sentName is the name the request carried, which may differ from what the input field holds
    // by now.
    void SetName_CallBack(const std::string& Obj, const std::string& sentName);
    void AcceptName(const std::string& name);
    void RefuseName(std::string_view reason);
    void OnClose_Amend_Close();

    Handle<Node> Content, Obj_Play, Obj_Amend, Txt_Title_Name;
    Handle<Toggle> Tog_Total, Tog_District;
    Handle<Text> Txt_Play_Name, Txt_Play_Rank, Txt_Play_Day, Txt_Play_District, Txt_Title_Detection;
    Handle<InputField> Txt_Name;
    Handle<Button> Btn_Close, Btn_Edit, Btn_Sure, Btn_Ads_Sure, Btn_Amend_Close;
};
