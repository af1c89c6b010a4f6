/*
 * Settles a night's prestige and coins, and shows the daily report with news, ranking and a share
 * button. BookTheNight does the paying and leaves its figures in MainManager; Open in booking mode
 * later only reads them, so it must come afterwards. The news paper in use is kept in the market
 * record. Closing the report leads on to the tutorial or the recruitment panel, and restarts the
 * clock by day.
 */
#include "business_day/report/DailyPaperUp.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "business_day/events/DayEvents.h"
#include "business_day/report/ShareTarget.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/TipsManager.h"
#include "core/flow/LoginUI.h"
#include "core/flow/WorldTimeManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/tutorial/GuideManager.h"
#include "night_defence/buffs/BuffManager.h"
#include "staff/recruitment/YuanGongZhaoMuPanel.h"

namespace {

constexpr int kLastPlace = 100000;
constexpr float kPrestigePerPlaceBooked = 3, kPrestigePerPlaceDisplayed = 10;
constexpr int kNewsCycleDays = 51;
constexpr int kShareCoins = 380;
// The save's own day stamp belongs to the bonus videos.
constexpr std::string_view kSharedDayKey = "ShareTimestamp";

// A day without a paper of its own keeps the last one.
const EventBiaoData& ChoosePaper() {
    MarKetInfo& market = Market();
    const auto papers = EventsOfType(DayEventType::DailyPaper);
    // A paper is due on the day that equals its DayDelay.
    const auto todays = std::ranges::find(papers, market.CurrentDay, &EventBiaoData::DayDelay);
    if (todays != papers.end()) {
        market.DayPaperData = **todays;
    } else if (market.DayPaperData.Id == 0) {
        // Only a record that holds no paper yet falls back to the first one, so the table needs at
        // least one.
        market.DayPaperData = *papers.at(0);
    }
    return market.DayPaperData;
}

std::string BeforeFirstTag(const Text& line) {
    // Without a tag, find returns npos and substr keeps the whole line; "abc<color" gives "abc".
    return line.GetText().substr(0, line.GetText().find('<'));
}

void RewardFirstShareOfDay() {
    const int today = TodayStart();
    // The stamp is the start of the day last rewarded. With >=, a clock set back to an earlier day
    // earns nothing either.
    if (Saves().StoredInt(kSharedDayKey).value_or(0) >= today) return;
    Saves().Set_Coin(kShareCoins);
    // Queued before the save below, which is to carry the stamp along.
    Saves().WithNextSave(kSharedDayKey, today);
    Saves().Save_locality_Data();
    LoginUI::Instance->ShowHintItem({}, kShareCoins, 0);
}

}  // namespace

void DailyPaperUp::Bind(Binder& binder) {
    BIND(Txt_Weather, Txt_Survivor, Txt_Locality, Txt_Day, Txt_Presitige, Txt_Ranking, Txt_Gold_Number, CoinRow);
    BIND(Btn_OK, close, btnShare);
    binder.Field(zhaomuPanel, "YuanGongZhaoMuPanel");
}

void DailyPaperUp::Awake() {
    Btn_OK->OnClick(this, &DailyPaperUp::On_Click_OK);
    close->OnClick(this, &DailyPaperUp::On_Click_OK);
    btnShare->OnClick(this, &DailyPaperUp::Share);
}

void DailyPaperUp::Open(ReportType type) {
    Type = type;
    SetActive(true);
    ShowNews();
    CoinRow->SetActive(type == ReportType::Booking);
    if (type == ReportType::Booking) {
        Book();
        ShowStanding(kPrestigePerPlaceBooked);
    } else {
        Txt_Presitige->SetText(Format("声望：{0}", Market().Prestige_Number));
        ShowStanding(kPrestigePerPlaceDisplayed);
    }
}

// Each call pays again, so it may run only once for a night.
void BookTheNight() {
    MainManager& tally = MainManager::Instance();
    tally.Occupation_Persting_Add();
    tally.Coid_CaiLiao_Persting_Add();
    tally.Set_Temp_Day(tally.Monstrer_Death);
    // Booked before the coins are worked out, so that this night's prestige already counts towards
    // the pay.
    Saves().Set_Prestige(tally.Temp_Day_Number);
    // Kept apart for the report before Delteal_Data deals with the tally.
    tally.Booked_Prestige = tally.Temp_Day_Number;
    tally.Delteal_Data();

    // All the prestige ever earned pays again every day.
    tally.Booked_Coins = SaturatedInt(Market().Prestige_Number / Constant(constant::kPrestigePerCoin));
    Saves().Set_Coin(tally.Booked_Coins);
    TipsManager::Tip(Format("通过声望获得金币：{0}", tally.Booked_Coins), EM_TipColor::Droup);
}

// Fills in the figures that BookTheNight left behind; the "+" part is the night's own share of the
// prestige total.
void DailyPaperUp::Book() {
    const MainManager& tally = MainManager::Instance();
    Txt_Presitige->SetText(
        Format("声望：{0} <color=#4FE602>(+{1})</color>", Market().Prestige_Number, tally.Booked_Prestige));
    BuffManager::Instance->UpdatePaperBuff();
    Txt_Gold_Number->SetNumber(tally.Booked_Coins);
}

void DailyPaperUp::ShowStanding(float prestigePerPlace) {
    const int placesGained = SaturatedInt(Market().Prestige_Number / prestigePerPlace);
    // Prestige 600 at 3 per place gains 200 places, which gives rank 99800. The saturating steps
    // keep a huge prestige from overflowing, and the rank stops at 1.
    Txt_Ranking->SetText(Format("排名：{0}", std::max(SaturatingAdd(kLastPlace, -placesGained), 1)));
    Txt_Day->SetText(Format("生存天数：{0}", Market().CurrentDay));
}

void DailyPaperUp::ShowNews() {
    const EventBiaoData& paper = ChoosePaper();
    // The count wraps: day 50 gives 50, day 51 gives 0 and day 52 gives 1.
    const int dayOfCycle = Market().CurrentDay % kNewsCycleDays;
    Log::Info("日报天数：{}", dayOfCycle);
    // A paper with DayDelay 10 and Time 5 has 3 days left on day 12 of the cycle.
    const int daysLeft = paper.DayDelay + paper.Time - dayOfCycle;
    const auto line = [daysLeft](std::string_view story) {
        // A paper's story is not drawn by weight: the number before the first '&' is its text id,
        // and the days left are offered to the text as its argument.
        return Format(TextOf(Util::ParseStringToIntList(story, '&').at(0)), daysLeft);
    };
    Txt_Weather->SetText(line(paper.Story1));
    Txt_Survivor->SetText(line(paper.Story2));
    Txt_Locality->SetText(line(paper.Story3));
}

void DailyPaperUp::On_Click_OK() {
    PlayClick();
    SetActive(false);
    // In the first game the tutorial takes the next step, so the recruitment panel stays shut even
    // after a booking.
    if (Market().IsFirstGame) {
        GuideManager::Instance().SetNode_Action();
    } else if (Type == ReportType::Booking) {
        // The panel is shown before Init is called on it.
        zhaomuPanel->SetActive(true);
        zhaomuPanel->Init();
    }
    // Reading the paper again after nightfall must not restart the day.
    if (!Market().Is_Battle) WorldTimeManager::Instance->Start_Time_Date();
}

void DailyPaperUp::Share() {
    PlayClick();
    // The two news lines are read back from the labels, so the report must have been opened first.
    // They are cut at the first tag because the message is plain text.
    const std::string message =
        Format("到今日已经生存第{0}天\n存储声望{1}\n{2}\n{3}\n(每日第一次分享送{4}金币。)", Market().CurrentDay,
               Market().Prestige_Number, BeforeFirstTag(*Txt_Locality), BeforeFirstTag(*Txt_Weather), kShareCoins);
    Log::Info("{}", message);
    Log::Info("调起分享");
    if (auto* target = Game::Current().Find<ShareTarget>()) target->ShareText("今日幸存者日报", message);
    // ShareText reports no result, so the reward follows the press and not a completed share.
    RewardFirstShareOfDay();
}
