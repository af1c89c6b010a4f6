#pragma once

#include <vector>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class GoodsCell;
class ScrollView;

// The warehouse's stacks of one goods type in a scrolling grid. A few rows of cells are reused for the whole list, so
// the scroll view must be at least one row lower than they are.
class RecycledGrid : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // Reads the warehouse again, with nothing selected.
    void Show();
    // Gives each cell the stack and the place that the scroll offset calls for.
    void OnScrollRectValueChange();

    StackList mArr;
    int CurrentViewShangJiaIndex = -1;  // the selected stack, or -1

protected:
    RecycledGrid(int rows, Vec2 firstCell) : VerNumber(rows), firstCell_(firstCell) {}

    // The template of a cell.
    virtual std::string_view CellPath() const = 0;

private:
    static constexpr int HorNumber = 4;
    static constexpr float SizeX = 173, SizeY = 173;

    Handle<ScrollView> mScrollrect;
    Handle<Node> Content, NoGoods;
    std::vector<Handle<GoodsCell>> WuPingParentList;
    int VerNumber;
    Vec2 firstCell_;  // from the middle of the top edge
    int goodsType = 0;
};
