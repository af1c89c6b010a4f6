/*
 * Serves the event buttons of the day screen, with mType deciding what a press opens. Guild and
 * purchase buttons get their kind and commission from Init, while the others take theirs from the
 * layout. A press for the rank list locks the button until StopAllCor is called or the retry time
 * runs out.
 */
#include "business_day/events/BtnEvent.h"

#include "business_day/MainManager.h"
#include "business_day/YingYe.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/report/DailyPaperUp.h"
#include "core/audio/MusicHelper.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/rank/RankManager.h"

namespace {

namespace text {
constexpr int kDaysLeft = 10024;
}  // namespace text

constexpr float kRankRetrySeconds = 10;

}  // namespace

void BtnEvent::Bind(Binder& binder) {
    BIND(Icon, Txt_Cont, Txt_Time, DaysLeft);
    binder.Sibling(Btn_Click);
    // The kind passes through the binder as a number, so layouts depend on the enum's explicit
    // values and these must not be renumbered.
    int type = static_cast<int>(mType);
    binder.Field(type, "mType");
    mType = static_cast<EventButtonType>(type);
}

void BtnEvent::Awake() {
    Btn_Click->OnClick(this, &BtnEvent::OnClick_Up);
}

void BtnEvent::OnEnable() {
    // Showing the button again lifts a lock left by a rank list request.
    Btn_Click->SetInteractable(true);
}

void BtnEvent::Init(EventButtonType type, std::shared_ptr<WeiTuo> weituo) {
    mType = type;
    _weituo = std::move(weituo);
    const bool guild = type == EventButtonType::GuildTask;
    GetNode().name = guild ? "Btn_GuildTask" : "Btn_DailyPurchase";
    Icon->SetPicture(guild ? "Icons/Commission" : "Icons/Purchase");
    Txt_Cont->SetText(guild ? "商会任务" : "每日收购");
    // The commission must not be null: its time is read for a daily purchase as well, although
    // DaysLeft is then hidden.
    Txt_Time->SetText(Format(TextOf(text::kDaysLeft), _weituo->Time));
    DaysLeft->SetActive(guild);
}

void BtnEvent::OnClick_Up() {
    MainManager::Instance().This_Btn = &GetNode();
    PlayClick();
    switch (mType) {
        case EventButtonType::GuildTask:
        case EventButtonType::DailyPurchase:
            YingYe::instance->eventYingYePanel->SetActive(true);
            return YingYe::instance->eventYingYePanel->Init(_weituo);
        case EventButtonType::DailyReport: return YingYe::instance->dayPaper->Open(ReportType::Display);
        case EventButtonType::RankList: return AskForRankList();
    }
}

void BtnEvent::AskForRankList() {
    RankManager::AskForBoard();
    Log::Info("点击排行榜");
    Btn_Click->SetInteractable(false);
    // If no answer comes, the button can be pressed again after 10 seconds.
    After(kRankRetrySeconds, [this] { Btn_Click->SetInteractable(true); });
}

void BtnEvent::StopAllCor() {
    // Stopping the pending retry first keeps it from unlocking the button too early during a later
    // request.
    StopAllRoutines();
    Btn_Click->SetInteractable(true);
}
