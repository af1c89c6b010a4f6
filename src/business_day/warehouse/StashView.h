/*
 * Declares a window whose three tab handlers differ only in the goods type they pass to SwitchTab.
 */
#pragma once

#include "core/tables/Ids.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class ScrollView;
class Text;
class Toggle;

// The warehouse window: products, materials and books, a tab each.
class StashView : public Component {
public:
    // Set in Awake, and used by the tiles to reach the window after a selection.
    static inline Handle<StashView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // Shows the details of the selected stack.
    void Refresh_Content();

private:
    void OnClick_Produce(bool on) { SwitchTab(on, GoodsType::kShelfGoods); }
    void OnClick_Materia(bool on) { SwitchTab(on, GoodsType::kCraftMaterial); }
    void OnClic_Book(bool on) { SwitchTab(on, GoodsType::kBook); }
    void SwitchTab(bool on, int goodsType);
    void OnClicl_Close();

    Handle<ScrollView> _ScrollView;
    // Content is the parent of the tiles; Obj_Item holds the details and is hidden on each tab
    // switch until a stack is selected.
    Handle<Node> Content, Obj_Item;
    Handle<Image> Img_Icon;
    Handle<Text> Tex_Content, Txt_Item_Name, Txt_Price;
    Handle<Toggle> Tog_Product, Tog_Book, Tog_Material;
    Handle<Button> Btn_OnClose;
};
