/*
 * Declares a build menu card, whose id and price come from the layout.
 */
#pragma once

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class DragItem;
class Text;

// One card of the build menu.
class JianZhaoItem : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClickXiangQing() const;
    void OnClickJianZhao() const;

    Handle<Text> TxtXiaoHao;
    Handle<Button> BtnXiangQing, BtnJianZhao;
    Handle<DragItem> Preview;
    // The same number is shown as the price and compared with the player's coins.
    int CoinXiaoHaoNumber = 0;
    // Only JianZhaoID is bound; the whole record is copied on a pick.
    JianZhuInfo jianZhuInfo;
};
