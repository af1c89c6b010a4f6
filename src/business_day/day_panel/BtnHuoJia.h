#pragma once

#include "business_day/shelves/HuoJIaItem.h"

class ShangJia;

// Locked, empty, stocked, sold out.
using HuoJiaState = ShangJiaItemState;

// One shelf on the stocking tab. It keeps no goods of its own: they are those of its shelf on the shop floor.
class BtnHuoJia : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    // Ties it to its shelf, whose unlock level is then its own.
    void SetJieSuoLevel(HuoJIaItem& shelf, ShangJia& shangjia);
    // Shows the shelf as it is now, and its check mark while the selected goods could go on it.
    void SetHuoJiaInfo();
    HuoJiaState GetState() const { return shelf_->GetState(); }
    // Sells over the counter, at the list price.
    void SubWupinNum(int num);

private:
    void OnClickBtnSelf();
    void PutOut();
    void TakeBack();
    std::string Caption() const;

    Handle<Button> BtnSelf;
    Handle<Text> TxtGeZiInfo, TxtNumber, TipCoin;
    Handle<Image> Icon;
    Handle<Node> CheckMark, Lock;
    Handle<ShangJia> mShangJiaInfo;
    Handle<HuoJIaItem> shelf_;
    bool takenBack_ = false;
};
