#pragma once

#include "engine/Singleton.h"
#include "engine/base/Signal.h"

class ShangJiaBtnItem;
struct WuPingInfo;

// How the office and the day panel hear of selections and of a new day.
class ActionCallBack : public Singleton<ActionCallBack> {
public:
    Signal<int /*index*/> ShowYuanGongDetail;
    Signal<const WuPingInfo&> WuPingItemDetail;
    Signal<int /*goodsType*/, int /*index*/, bool /*on*/, ShangJiaBtnItem&> WuPingShangJiaItemChange;
    Signal<> UpdateCurrentDay;
    Signal<> UpdatePaiQianDay;
    Signal<> UpdateYuanGongDay;
};
