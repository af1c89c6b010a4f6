/*
 * Plays the game one turn at a time, choosing from what is on the screen. PlayRun repeats Act,
 * KeepDiary and an error check until defeat or the wanted day. Act tries the opening, then the
 * open windows, then the night or the shop, and stops at the first that takes the turn. For a
 * careful player nightWatch_, shopkeeper_ and spender_ decide on the night's and the day's work.
 */
#include "playtest/auto/AutoPlayer.h"

#include <algorithm>

#include "business_day/MainView.h"
#include "core/flow/GamePlay.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "playtest/Play.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "playtest/auto/Squad.h"

namespace {

constexpr float kLongestDay = 3600;  // seconds, with its night and every pause

// The windows that need no thought, topmost first, and the way out of each.
const std::pair<std::string, std::string_view> kWaysOut[] = {
    {"OKPanel", "BtnOK"},
    {"ItemHintPanel", "close"},
    {"mGameEnding", "Btn_Close"},
    {"BattleRevive", "Btn_Surrender"},
    {"BattleWin", "Btn_OK"},
    {"DailyPaperUp", "Btn_OK"},
    {"EventWindow", "BtnCancel"},
    {"EventYingYePanel", "btnOK"},
    {"YuanGongZhaoMuPanel", "btnClose"},
    {"StaffManagement", "btnClose"},
    {"UpgradesView", "Btn_Bg"},
    {"ListingView", "Btn_Close"},
    {"RegressionView", "Btn_Close"},
    {"DispatchView", "Btn_Close"},
};

std::vector<Node*> ControlsIn(const Node& screen) {
    std::vector<Node*> controls = Screen::Controls();
    std::erase_if(controls, [&](const Node* control) { return !control->IsInside(screen); });
    return controls;
}

bool TutorialWaits() {
    const Node& tutorial = *GamePlay::Instance->mGuideUi;
    return tutorial.IsShown() && std::ranges::any_of(tutorial.Children(), [](const Node* page) {
               return page->IsShown() && page->At("Veil").IsShown();
           });
}

// The windows that have no frame of their own.
constexpr std::string_view kFramelessWindows[] = {"BuffChoicePanel", "DailyPaperUp"};

// What there is to read: the shown windows, those without a frame among them, and the pages that take another's place
// in a window, as the outcome of an event.
void GatherWindows(const Node& node, bool inWindow, std::vector<const Node*>& windows) {
    const bool window = node.tag == "Window" || std::ranges::count(kFramelessWindows, node.name) > 0;
    if (window || (inWindow && node.blocks)) windows.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) GatherWindows(node.Child(i), inWindow || window, windows);
    }
}

bool CostsSomething(const Node* option) {
    // A minus right after gold or materials marks a price: 金币-50 costs something, 金币+50 does not.
    const std::string& hint = option->At<Text>("TextReward").GetText();
    return hint.find("金币-") != hint.npos || hint.find("材料-") != hint.npos;
}

}  // namespace

AutoPlayer::AutoPlayer(Play& play, Habits habits, std::uint64_t seed) : habits_(habits), finger_(play), whims_(seed) {}

RunResult AutoPlayer::PlayRun(int days) {
    const Node& defeat = Window("BattleLose");
    if (defeat.IsShown()) StartNextRun();

    // Growth of this list tells whether the run brought an ending; without it the result says 0.
    const size_t endingsBefore = Market().AchievementDic.size();
    int day = Market().CurrentDay;
    std::int64_t dawn = Clock::RealSteps();
    // With days at 3, the loop ends as soon as day 3 has its shop open.
    while (!defeat.IsShown() && !(day >= days && ShopIsOpen())) {
        Act();
        KeepDiary();
        RequireNoErrors();
        // exchange stores the new day and yields the old: going from 2 to 3 it compares 2 with 3,
        // and the count of steps starts over.
        if (std::exchange(day, Market().CurrentDay) != Market().CurrentDay) dawn = Clock::RealSteps();
        // Without this, a screen that no turn can leave would keep the loop going for good.
        if (Clock::RealSteps() - dawn > Clock::StepsIn(kLongestDay)) {
            throw PlayFailure(fmt::format("day {} does not end; shown: {}", day, fmt::join(Screen::Texts(), " | ")));
        }
    }
    const auto& endings = Market().AchievementDic;
    return {run_, day, endings.size() > endingsBefore ? endings.back().second : 0, defeat.IsShown()};
}

void AutoPlayer::Act() {
    if (FollowOpening() || AnswerWindow()) return;
    const MainView& day = *MainView::Instance;
    if (day.Night->IsShown()) {
        if (habits_.careful && nightWatch_.Act()) return;
    } else {
        // Called on each daytime turn that gets this far, not just the first, so Dawn must bear
        // repeats.
        nightWatch_.Dawn();
        if (ShopIsOpen()) {
            if (FightsEarly()) return;
            // A chore or a purchase ends the turn, so a careful player reaches the battle button
            // below when neither has anything left to do.
            if (habits_.careful && (shopkeeper_.DoChore() || spender_.Spend())) return;
            if (Market().Is_Battle && finger_.Tap(day.Btn_Battle->GetNode())) return;
        }
    }
    finger_.Rest();
}

void AutoPlayer::KeepDiary() {
    if (!MainView::Instance->Night->IsShown()) return;
    const bool won = Window("BattleWin").IsShown();
    const bool over = won || Market().CurrentMarketHp <= 0;
    // This runs after each Act, so NightIsOpen keeps later turns from opening a page that is open
    // or closing one that is closed.
    if (!over && !diary_.NightIsOpen()) diary_.OpenNight(run_, habits_);
    if (!over || !diary_.NightIsOpen()) return;
    const DiaryPage page = diary_.CloseNight(won, nightWatch_.SkillsUsed());
    if (onNightOver) onNightOver(page);
}

// The title screen, the introduction and the tutorial.
bool AutoPlayer::FollowOpening() {
    const GamePlay& screens = *GamePlay::Instance;
    if (screens.mLoginUi->IsShown()) {
        // The turn is used up whatever the tap does, so nothing else is tried while the title
        // screen is up.
        finger_.Tap(*screens.mLoginUi, "BtnLogin");
        return true;
    }
    const bool introduction = screens.mFirstUi->IsShown();
    if (!introduction && !TutorialWaits()) return false;
    const std::vector<Node*> controls = ControlsIn(introduction ? *screens.mFirstUi : *screens.mGuideUi);
    if (controls.empty()) return false;
    // The introduction's last answers leave the film out.
    finger_.Tap(*controls.back());
    return true;
}

bool AutoPlayer::AnswerWindow() {
    // Comes before the answers, so that a window still being read gets no tap.
    if (ReadsAWindow()) return true;
    if (const Node& event = Window("ChoiceYingYeBuff"); event.IsShown()) {
        AnswerEvent(event);
    } else if (const Node& buffs = Window("BuffChoicePanel"); buffs.IsShown()) {
        nightWatch_.PickBuff(buffs);
    } else if (const Node& briefing = Window("MonsterView"); briefing.IsShown()) {
        PrepareForFight(briefing);
    } else {
        // Takes the first shown entry, so the order of kWaysOut matters: a window listed too early
        // would be tapped while another covers it.
        const auto open = std::ranges::find_if(kWaysOut, [&](const auto& way) { return Window(way.first).IsShown(); });
        if (open == std::end(kWaysOut)) return false;
        finger_.Tap(Window(open->first), open->second);
    }
    return true;
}

// A window that has just opened is read before anything on it is tapped; one that opened over it is read in its turn.
bool AutoPlayer::ReadsAWindow() {
    if (habits_.readSeconds <= 0) return false;
    const std::int64_t reading = Clock::StepsIn(habits_.readSeconds);
    std::vector<const Node*> windows;
    GatherWindows(Game::Current().Root(), false, windows);
    for (const Node* window : windows) {
        // Each window is timed from its own ShownSince, so one that opens over another gets its
        // full reading time.
        if (Clock::RealSteps() - window->ShownSince() < reading) {
            finger_.Rest();
            return true;
        }
    }
    return false;
}

// Any option, but one that is free if the hints show one.
void AutoPlayer::AnswerEvent(const Node& window) {
    std::vector<Node*> options = window.At("_Grid").Children();
    std::erase_if(options, [](const Node* option) { return !option->IsShown() || !Screen::IsEnabled(*option); });
    // Costly options go only if a free one exists: of one free and two costly the free one stays,
    // while three costly ones are all kept. An empty list passes all_of and is left alone.
    if (!std::ranges::all_of(options, CostsSomething)) std::erase_if(options, CostsSomething);
    finger_.Tap(options.empty() ? window.At("Btn_Continue")
                                : *options[whims_.Range(0, static_cast<int>(options.size()))]);
}

bool AutoPlayer::FightsEarly() {
    // Once Is_Battle is set, the tap is left to the usual path in Act.
    if (!habits_.fightsEarly || Market().CurrentDay != 1 || Market().Is_Battle) return false;
    return finger_.Tap(MainView::Instance->Btn_Battle->GetNode());
}

void AutoPlayer::PrepareForFight(const Node& window) {
    // Fighting early first shows what the hours given up would bring.
    if (Node& go = window.At("Btn_Go"); go.IsShown()) {
        finger_.Tap(go);
        // The preparations below wait for a later turn that finds the window without Btn_Go.
        return;
    }
    if (habits_.careful) {
        // The heal button is tapped only while it can be used; the other taps are not tested
        // first.
        if (window.At<Button>("Btn_Heal_All").Interactable()) finger_.Tap(window, "Btn_Heal_All");
        finger_.Tap(window, "Btn_Buff_Attack");
    }
    finger_.Tap(window, "Btn_Start");
}

void AutoPlayer::StartNextRun() {
    const Node& defeat = Window("BattleLose");
    if (habits_.careful) finger_.Tap(defeat, Format("BattleIcon_{0}", Squad::Champion(habits_)->ID));
    finger_.Tap(defeat, "Btn_OK");
    // It asks again when nobody is taken along.
    if (defeat.IsShown()) finger_.Tap(Window("OKPanel"), "BtnOK");
    if (defeat.IsShown()) throw PlayFailure("the next run does not start");
    // Counted once the defeat window has gone, so a run that did not start gets no number.
    ++run_;
}

bool AutoPlayer::ShopIsOpen() {
    // The main view alone is not enough: it does not count as open while the clock is paused or
    // the loading window is shown.
    return MainView::Instance->IsShown() && !Clock::Paused() && !Window("Battle_Loding").IsShown();
}

Node& AutoPlayer::Window(const std::string& name) {
    // operator[] makes an empty handle on first use, which sends the search to the root; later
    // calls reuse the handle while it holds. PlayRun keeps the returned reference for a whole run,
    // so that node has to last as long.
    Handle<Node>& window = windows_[name];
    if (!window) window = &Game::Current().Root().At(name);
    return *window;
}
