/*
 * Adds a sideways drag to a grid cell and reports its selection to the stocking tab instead of
 * asking for item details.
 */
#include "business_day/day_panel/ShangJiaBtnItem.h"

#include <cmath>

#include "business_day/day_panel/RecycledGrid.h"
#include "core/events/ActionCallBack.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

bool ShangJiaBtnItem::WantsDrag(const PointerEvent& event) const {
    // Equal movement is no drag: (5, 5) is refused, (6, 5) accepted.
    return std::abs(event.delta.x) > std::abs(event.delta.y);
}

void ShangJiaBtnItem::OnDrag(const PointerEvent& event) {
    Log::Info("拖拽中");
    GetNode().z = 1;
    GetNode().SetCanvasPosition(event.position);
}

// A drag moves no goods, so the cell goes back to its place.
void ShangJiaBtnItem::OnEndDrag(const PointerEvent&) {
    Log::Info("结束拖拽");
    GetNode().z = 0;
    Owner().OnScrollRectValueChange();
}

void ShangJiaBtnItem::OnSelected(bool value) {
    // Fired on deselection too, which is how the tab learns to drop its stack.
    ActionCallBack::Instance().WuPingShangJiaItemChange.Fire(Info->WuPingType, mWupingIndex, value, *this);
}
