#pragma once

#include "business_day/day_panel/GoodsCell.h"

// A cell of the stocking tab. It can be pulled out sideways; drags up and down scroll the grid.
class ShangJiaBtnItem : public GoodsCell {
public:
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnSelected(bool value) override;
};
