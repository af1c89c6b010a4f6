/*
 * Captions a scheduled event and counts down to its time once a second, then destroys its own
 * node. Init must store the target time before it starts the routine, which compares it with the
 * world clock.
 */
#include "business_day/events/ObjEvent.h"

#include "business_day/events/DayEvents.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kFirstDailyEvent = 10292;
constexpr int kSecondDailyEvent = 10293;
constexpr int kThirdDailyEvent = 10294;
}  // namespace text

std::string CaptionOf(const EventBiaoData& event, int dayType) {
    if (IsOfType(event, DayEventType::DailyPurchase)) return "每日收购倒计时";
    if (IsOfType(event, DayEventType::StoryEvent)) return "剧情任务倒计时";
    if (IsOfType(event, DayEventType::GuildTask)) return "商会任务倒计时";
    // Only the remaining event types get this far; a dayType outside 1 to 3 leaves the caption
    // empty.
    switch (dayType) {
        case 1: return TextOf(text::kFirstDailyEvent);
        case 2: return TextOf(text::kSecondDailyEvent);
        case 3: return TextOf(text::kThirdDailyEvent);
        default: return "";
    }
}

}  // namespace

void ObjEvent::Bind(Binder& binder) {
    BIND(Txt_Text, Txt_Time);
}

void ObjEvent::Init(const EventBiaoData& data, float time, int dayType) {
    TheTime = time;
    Txt_Text->SetText(CaptionOf(data, dayType));
    StartRoutine(CountDown());
}

Routine ObjEvent::CountDown() {
    // The remainder is taken afresh from the world clock on each pass, so the label keeps no count
    // that could drift. A time already reached skips the loop and removes the label at once.
    while (TheTime > Market().WorldTiem) {
        Txt_Time->SetText(FormatCountdown(TheTime - Market().WorldTiem));
        co_await Seconds(1);
    }
    GetNode().Destroy();
}
