#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// The dialog that puts goods on a shelf.
class ListingView : public Component {
public:
    static inline Handle<ListingView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the selected goods.
    void On_UpDateTxt();
    void OnClick_OK();
    void OnClick_Close();

    Handle<Node> Content;
    Handle<Button> Btn_OK;

private:
    void ShowShelfGoods();

    Handle<Button> Btn_Close;
    Handle<Node> Selected, Txt_Obj;  // the goods picked, and those now on the shelf
    Handle<Image> Img_Icon, Img_Temp_Icon;
    Handle<Text> Txt_Name, Txt_Number, Txt_Temp_Name, Txt_Temp_Number;
};
