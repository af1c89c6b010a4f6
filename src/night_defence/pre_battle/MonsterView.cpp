/*
 * Opens the pre-battle screen, fills in the forecast and starts the fight. The market's
 * `Is_Battle` decides which half is shown: the briefing at night, the early-fight offer by day.
 * The two halves have their own binding, and all of it must be done before `Awake`, which wires
 * their buttons.
 */
#include "night_defence/pre_battle/MonsterView.h"

#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/waves/MonsterManager.h"

namespace {

struct Omen {
    std::string_view label;
    Colour colour;
};

Omen OmenOf(int day) {
    // The pattern repeats every seven days: days 7, 14 and 21 give the first omen, and days 3, 10
    // and 17 the second. The others are calm.
    switch (day % 7) {
        case 0: return {"血月升起", {0.4f, 0.4f, 0.73f}};
        case 3: return {"污染提高", {0.46f, 0.71f, 0.07f}};
        default: return {"平静", {}};
    }
}

}  // namespace

void MonsterView::Bind(Binder& binder) {
    BIND(Tex_Content, Tex_NormalNum, Tex_EliteNum, Tex_LeaderNum, Tex_Contaminate, Tex_Mania, Txt_Intensify_Title,
         Txt_DayBuff, Btn_Bg);
    BindEarlyFight(binder);
    BindBriefing(binder);
}

void MonsterView::Awake() {
    Instance = this;
    Btn_Bg->OnClick(this, &MonsterView::OnClick_CloseView);
    Btn_Go->OnClick(this, &MonsterView::OnClicl_Btn_Go);
    Btn_Start->OnClick(this, &MonsterView::StartGame);
    WireBriefing();
    // Needs the buff cards bound, since it also redraws their marks.
    Init();
}

void MonsterView::OnEnable() {
    MarKetInfo& market = Market();
    // Past this check a daytime screen always has time left, so the early-fight countdown starts
    // above zero.
    if (!market.Is_Battle && market.Battle_Time <= market.WorldTiem) {
        // Night fell in this very second, and the day screen's countdown is about to say so.
        market.Is_Battle = true;
        SetActive(false);
        return;
    }
    Obj_Characters->SetActive(market.Is_Battle);
    Obj_BringForward->SetActive(!market.Is_Battle);
    market.Is_Battle ? ShowBriefing() : ShowEarlyFight();
    Update_Tex();
    // Comes last, so the early return above takes no hold on the clock for a screen that has just
    // closed.
    HoldPause();
}

void MonsterView::Update_Tex() {
    MonsterManager& monsters = MonsterManager::Instance();
    // Refreshes the monster count and the three chances, and so must run before they are printed.
    monsters.UpData_MonsertNum();
    Tex_Content->SetText(Format("本次预测将会有<color=#FF0000>{0}只怪物</color>进攻聚集地", monsters.MaxWave));
    Tex_NormalNum->SetText(fmt::format("{:.1f}%", monsters.Normal_Chance));
    Tex_EliteNum->SetText(fmt::format("{:.1f}%", monsters.Elite_Chance));
    Tex_LeaderNum->SetText(fmt::format("{:.1f}%", monsters.Leader_Chance));

    // Monsters grow one percent stronger with every day.
    const int day = Market().CurrentDay;
    Txt_Intensify_Title->SetText(Format("  末世第<color=#FF0000>{0}</color>天 ", day));
    // The day number serves directly as the percentage: day 12 shows 12% here and in the line
    // below.
    Tex_Contaminate->SetText(Format("{0}%", day));
    Tex_Mania->SetText(Format("{0}%", day));
    const Omen omen = OmenOf(day);
    Txt_DayBuff->SetText(omen.label);
    Txt_DayBuff->SetColour(omen.colour);
}

void MonsterView::StartGame() {
    Log::Info("迎战");
    PlayClick();
    SetActive(false);
    // Runs before the night opens, so that the fight starts from the buffs this leaves.
    BuffManager::Instance->ClearBuffWhenStart();
    MainView::Instance->Open_Night();
    YingYe::instance->DismissCustomers();
}

// Only hides the screen. A standing offer and the chosen start buff are untouched, and reopening
// shows them again.
void MonsterView::OnClick_CloseView() {
    Log::Info("关闭当前界面");
    SetActive(false);
    PlayClick();
}
