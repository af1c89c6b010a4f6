/*
 * Lists the warehouse stacks of one goods type with a fixed set of cells. Show collects the stacks
 * and sizes the content, then OnScrollRectValueChange places and fills the cells, as it does again
 * on each scroll.
 */
#include "business_day/day_panel/RecycledGrid.h"

#include "business_day/day_panel/GoodsCell.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/ScrollView.h"

void RecycledGrid::Bind(Binder& binder) {
    BIND(mScrollrect, Content, NoGoods, goodsType);
}

void RecycledGrid::Awake() {
    for (int i = 0; i < HorNumber * VerNumber; ++i) {
        WuPingParentList.emplace_back(&Instantiate<GoodsCell>(CellPath(), *Content));
    }
    mScrollrect->OnScroll([this] { OnScrollRectValueChange(); });
}

void RecycledGrid::OnEnable() {
    Show();
    mScrollrect->ScrollToStart();
}

void RecycledGrid::Show() {
    mArr.clear();
    for (const auto& [key, stack] : Market().WuPingDic) {
        if (stack->WuPingType == goodsType) mArr.push_back(stack);
    }
    // Cleared before the cells are filled below, since each compares its index with this one.
    CurrentViewShangJiaIndex = -1;
    NoGoods->SetActive(mArr.empty());
    // One row beyond the full ones: 9 stacks give 3 rows, and 8 also give 3, the last one empty.
    const size_t rows = mArr.size() / HorNumber + 1;
    Content->SetHeight(SizeY * static_cast<float>(rows));
    OnScrollRectValueChange();
}

// Stack n always gets cell n modulo their number, so a cell that stays in view keeps its stack.
void RecycledGrid::OnScrollRectValueChange() {
    // At offset 400 the first row is 400 / 173 = 2, so with 6 rows the stacks 8 to 31 are laid
    // out, and stack 25 uses cell 1 of 24.
    const int UpIndex = static_cast<int>(mScrollrect->Offset() / SizeY);
    const Vec2 first = firstCell_ + Vec2{0, Content->Size().y / 2};
    for (int index = UpIndex * HorNumber; index < (UpIndex + VerNumber) * HorNumber; ++index) {
        GoodsCell& cell = *WuPingParentList[index % WuPingParentList.size()];
        cell.SetActive(index < std::ssize(mArr));
        if (index >= std::ssize(mArr)) continue;
        const Vec2 place{index % HorNumber, index / HorNumber};
        cell.GetNode().SetLocalPosition(first + place * Vec2{SizeX, -SizeY});
        cell.Init(mArr[index], index, index == CurrentViewShangJiaIndex);
    }
}
