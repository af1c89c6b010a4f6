#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class RegressionView;
class Text;
class Toggle;

// The dispatch window: a destination, two members, and off they go.
class DispatchView : public Component {
public:
    static inline Handle<DispatchView> Instance;

    void OnClick_UpList();
    void OnClick_Deploy();
    void OnClick_Go();
    // Puts the picked members' cards into the team slots.
    void In_Fill_On();
    // Collects team `type`, which has come back from destination `PaiQianType`.
    void Open_RessionView(int type, int PaiQianType);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    Handle<Button> Btn_Deploy, Btn_Go;
    Handle<Node> Btn_List;  // its children are the team slots

private:
    void ChooseDestination(int destination);
    void On_UpDate_Txt_Stats();
    void OnClick_Ads();
    void ShowHarvestBonus();
    void OnClick_Close();

    std::vector<Handle<Toggle>> Destinations;
    Handle<Text> Txt_Intor, Txt_TravelTime, Txt_TemaNum, Txt_Ads_Num;
    Handle<Image> Img_Destination;
    Handle<Button> Btn_Ads, Btn_Close;
    Handle<Node> Img_Ads_Select, ADIng, DispatchSelect_View;
    Handle<RegressionView> Regression_View;
};
