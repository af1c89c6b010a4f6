#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class DetailsTipLose;
class Text;

// The defeat screen: sums the run up, and takes up to two of its staff into the next.
class BattleLoseView : public Component {
public:
    static inline Handle<BattleLoseView> Instance;

    // Puts the member last tapped in the list into the first free place that is open.
    void In_Fill_in();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ShowSummary();
    void OfferStaff();
    void OnClick_Ads();
    void OnClick_Look();
    void OnClick_OK();

    Handle<Text> Txt_Alive, Txt_Coin, Txt_Cailiao;
    Handle<Node> Content;
    std::vector<Handle<Node>> Btn_List;  // the two places
    Handle<Button> Ads_Parent;           // covers the second until a video opens it
    Handle<Button> Btn_OK, Btn_Look;
    Handle<DetailsTipLose> Lose_Tip;
};
