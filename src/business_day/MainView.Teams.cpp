/*
 * Runs the expedition team buttons of the main view. StateOf derives each team's state from flags
 * in the market data, and the labels, clicks and employee states all follow from it.
 * Star_PaiQian01 starts a trip and Inspect_Time_Countdown resumes those under way; both hand over
 * to the PaiQian01_Go routine, which counts down and marks the arrival.
 */
#include "business_day/MainView.h"

#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "staff/day_expeditions/DayExpeditions.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DispatchView.h"

namespace {

namespace text {
constexpr int kSecondTeamLocked = 10287;
constexpr int kThirdTeamLocked = 10288;
}  // namespace text

constexpr int kTeams = DispatchManager::kTeams;
constexpr Colour kTravellingColour{0.54f, 0.54f, 0.54f, 1};
constexpr Colour kArrivedColour{0.89f, 0.61f, 0.125f, 1};

enum class TeamState { Locked, Idle, Travelling, Arrived };

// The order of the tests matters: the lock comes first, and the come-back flag counts only for a
// team that was sent out. Team 1 has no lock, so its Is_Unlock entry is not read.
TeamState StateOf(int team) {
    if (team > 1 && !Market().Is_Unlock[team]) return TeamState::Locked;
    if (!Market().Is_PaiQian_Go_to[team]) return TeamState::Idle;
    return Market().Is_PaiQqian_Come_Back[team] ? TeamState::Arrived : TeamState::Travelling;
}

}  // namespace

// Flags are only ever set here, so an unlocked team stays unlocked. Team 3 also needs team 2: were
// the levels 3 and 5, level 4 would open team 2 alone, and level 5 would open both in one call.
void MainView::Estimate_PaiQian() {
    auto& unlocked = Market().Is_Unlock;
    if (Market().MarketLevel >= PaiQian02_Level) unlocked[2] = true;
    if (unlocked[2] && Market().MarketLevel >= PaiQian03_Level) unlocked[3] = true;
    for (int team = 1; team <= kTeams; ++team) ShowTeamLabel(team);
}

void MainView::ShowTeamLabel(int team) {
    const auto show = [&](std::string_view caption, Colour colour) {
        Txt_PaiQian_Text[team]->SetText(caption);
        Txt_PaiQian_Text[team]->SetColour(colour);
    };
    const TeamState state = StateOf(team);
    // The countdown text shows only while the team travels; PaiQian01_Go fills it in.
    Tex_PaiQian_Tiem[team]->SetActive(state == TeamState::Travelling);
    switch (state) {
        case TeamState::Locked:
            // Team 1 is never locked, so any locked team other than 2 takes the third team's
            // caption.
            return show(team == 2 ? Format(TextOf(text::kSecondTeamLocked), PaiQian02_Level)
                                  : Format(TextOf(text::kThirdTeamLocked), PaiQian03_Level),
                        Config::colorNoSelect);
        case TeamState::Idle: return show("空闲\n点击出发", Config::colorWhite);
        case TeamState::Travelling: return show(Config::PaiQianZhong, kTravellingColour);
        case TeamState::Arrived: return show("已到达\n点击获取", kArrivedColour);
    }
}

// Picks up from the market data after routines have been lost. A team marked as sent but without
// members has nobody to bring back, so it is disbanded and not counted down. The others get a
// fresh routine; for one already due, its loop ends at once.
void MainView::Inspect_Time_Countdown() {
    DispatchManager& teams = DispatchManager::Instance();
    for (int team = 1; team <= kTeams; ++team) {
        if (!Market().Is_PaiQian_Go_to[team]) continue;
        if (teams.Go_To_List(team).empty()) {
            Log::Info("已经派出去了，但是还没回归，但是 DispatchManager.Instance.Go_To_List[i].Count==0了 数据丢失了");
            teams.Disband(team);
            ShowTeamLabel(team);
        } else {
            StartRoutine(PaiQian01_Go(team));
        }
    }
    // By night the battle has begun, so the countdown to nightfall must not start again.
    if (!Market().Is_Battle) Star_Battle_IE();
    Estimate_PaiQian_Go_to();
}

void MainView::Estimate_PaiQian_Go_to() {
    // Every employee is first reset to their day-expedition state, then members of travelling
    // teams are marked over it. In the other order the reset would wipe those marks. Members of an
    // arrived team therefore keep the reset state.
    for (const auto& member : Market().CurrentHasYuanGongList) member->mYongGongStat = DayExpeditionState(*member);
    for (int team = 1; team <= kTeams; ++team) {
        if (StateOf(team) != TeamState::Travelling) continue;
        DispatchManager::Instance().SetMembersState(team, YuanGongStat::PaiQianZhong);
    }
}

// From here on the team's travel time is the world-clock value of its arrival.
void MainView::Star_PaiQian01(int type) {
    // A trip of 60 begun at world time 100 becomes 160. Call this once for each trip, since a
    // second call would add the clock again. Is_PaiQian_Go_to must be set already, or the label
    // reads as idle.
    Market().PaiQian_Time[type] += Market().WorldTiem;
    Market().Is_PaiQqian_Come_Back[type] = false;
    StartRoutine(PaiQian01_Go(type));
}

// The time left is worked out from the world clock on each pass and not counted down separately,
// so a standing clock holds the trip and a resumed routine carries on correctly.
Routine MainView::PaiQian01_Go(int type) {
    ShowTeamLabel(type);
    while (Market().PaiQian_Time[type] > Market().WorldTiem) {
        Tex_PaiQian_Tiem[type]->SetText(FormatCountdown(Market().PaiQian_Time[type] - Market().WorldTiem));
        co_await Seconds(1);
    }
    // The members are free from their arrival on, whenever the haul is collected.
    Market().Is_PaiQqian_Come_Back[type] = true;
    // Must follow the arrival flag: StateOf then no longer reports the team as travelling, and its
    // members are not marked as away again.
    Estimate_PaiQian_Go_to();
    ShowTeamLabel(type);
}

void MainView::OnClick_PaiQian(int team) {
    // Recorded for every click, even one that only brings up a toast, and before the dispatch view
    // opens for the chosen team.
    DispatchManager::Instance().PaiQian_ID = team;
    PlayClick();
    switch (StateOf(team)) {
        case TeamState::Locked: ShowToast("队伍还没解锁"); break;
        case TeamState::Idle: _DispatchView->SetActive(true); break;
        case TeamState::Travelling: ShowToast("队伍已经派遣出去，还未回归"); break;
        case TeamState::Arrived:
            DispatchView::Instance->Open_RessionView(team, Market().Go_To_Type[team]);
            // Drawn again because opening the view may have changed the team's state.
            ShowTeamLabel(team);
            break;
    }
    Log::Info("点击派遣0{}", team);
}
