/*
 * Keeps the shop's day screen in step with the market state and routes its buttons to windows.
 * Bind fills the handles, Awake attaches clicks and listeners, and OnEnable redraws counters,
 * teams and day text at each showing. Between showings the listeners refresh the balances and
 * teams, while Update moves the highlight. The coin counter leaves out what MainManager still has
 * in flight, so coins are landed on a pause and when the screen is hidden.
 */
#include "business_day/MainView.h"

#include "business_day/MainManager.h"
#include "business_day/YingYe.h"
#include "business_day/events/BtnEvent.h"
#include "business_day/shelves/ListingManager.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/OKPanel.h"
#include "core/events/EventManager.h"
#include "core/flow/LoginUI.h"
#include "core/flow/WorldTimeManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kDailyBonus = 10264;
}  // namespace text

// Teams run from 1 to 3, and slot 0 of the four in each ByTeam array stays unused. A fourth team
// needs larger arrays too, because index 4 lies past their end.
constexpr int kTeams = 3;
constexpr int kSecondsPerDay = 86400;
constexpr Colour kArrivedColour{0.89f, 0.61f, 0.125f};
constexpr float kPulseSpeed = 0.5f, kPulseEnd = 1.2f;

void OpenWindow(Node& window, std::string_view logLine) {
    Log::Info("{}", logLine);
    PlayClick();
    window.SetActive(true);
}

}  // namespace

void MainView::Bind(Binder& binder) {
    BIND(mTxtDay, Txt_KoubeiLevel, Txt_CailiaoNum, Txt_District, Txt_Battle_Time, Txt_Nightfall, Dusk);
    BIND(Btn_AddCoin, Btn_Battle, Btn_Chanku, Btn_Zhaomu, Btn_GuanLi, Btn_JianZu);
    BIND(ItemPanel, Event_Cont, imgCoin, CoinLayer);
    BindTeams(binder);

    BIND(ListingView, StashView, MonsterView, UpgradesView, YuanGongZhaoMuPanel, StaffManagement);
    BIND(_DispatchView, _RegressionView, okPanel, warningPanel, Night);

    // A run may open on the night, and reach for this screen before it has ever been shown.
    Instance = this;
}

void MainView::BindTeams(Binder& binder) {
    BIND(Btn_PaiQian01, Btn_PaiQian02, Btn_PaiQian03, PaiQian02_Level, PaiQian03_Level);
    for (int team = 1; team <= kTeams; ++team) {
        binder.Field(Txt_PaiQian_Text[team], Format("Btn_PaiQian0{0}/Txt_PaiQian_Text", team));
        binder.Field(Tex_PaiQian_Tiem[team], Format("Btn_PaiQian0{0}/Tex_PaiQian_Tiem", team));
        binder.Field(PaiQian_Hight[team], Format("Btn_PaiQian0{0}/PaiQian_Hight", team));
    }
}

void MainView::Awake() {
    Btn_AddCoin->OnClick(this, &MainView::OnClick_AddCoin);
    Btn_PaiQian01->OnClick(this, &MainView::OnClick_PaiQian01);
    Btn_PaiQian02->OnClick(this, &MainView::OnClick_PaiQian02);
    Btn_PaiQian03->OnClick(this, &MainView::OnClick_PaiQian03);
    Btn_Battle->OnClick(this, &MainView::OnClick_Battle);
    Btn_Chanku->OnClick(this, &MainView::OnClick_Chanku);
    Btn_Zhaomu->OnClick(this, &MainView::OnClick_Zhaomu);
    Btn_GuanLi->OnClick(this, &MainView::OnClick_GuanLi);
    Btn_JianZu->OnClick(this, &MainView::OnClick_Jianzu);

    _RegressionView->WakeUp();
    _DispatchView->WakeUp();
    Night->WakeUp();

    // The listeners test a handle on each call instead of trusting a bare this, so a notice that
    // comes once the view is gone does nothing.
    const Handle<MainView> self = this;
    EventManager::Instance().AddEventListener(EventClass::ChaoshiUp, [self] {
        if (self) self->Estimate_PaiQian();
    });
    Saves().BalancesChanged.Add([self] {
        if (self) self->UpDate_TexNum();
    });
}

void MainView::OnEnable() {
    UpDate_TexNum();
    Estimate_PaiQian();
    Inspect_Time_Countdown();
    mTxtDay->SetText(Format("第{0}天", Market().CurrentDay));
    Txt_District->SetText(Data().Get_District(Market().District));
    MusicHelper::GetInstance().PlayMusic("超市营业中背景音效", true);
    Star_Battle_Text_Antion();
    ShowDaylight();
    if (Market().Is_Battle) warningPanel->SetActive(true);
}

void MainView::Start() {
    ListingManager::Instance().Init_Item();
}

// A coin in the air stands still while a window holds the pause, and the counter behind the window would show less
// than the window does; so a pause lands it at once.
void MainView::Update() {
    if (Clock::Paused()) MainManager::Instance().LandCoins();
    PulseArrivedTeams();
}

void MainView::OnDisable() {
    MainManager::Instance().LandCoins();
}

// Losing focus comes here as well, through OnFocusLost, so the save can run many times in one
// session.
void MainView::OnQuit() {
    Saves().Save_locality_Data();
}

void MainView::Open_Night() {
    SetActive(false);
    Night->SetActive(true);
}

void MainView::Open_Main() {
    Night->SetActive(false);
    SetActive(true);
}

void MainView::OpenListingView() {
    PlayClick();
    ListingView->SetActive(true);
}

// The counter takes in each sale's coins as they land. Coins spent before landing land at once, so that it never shows
// less than nothing.
void MainView::UpDate_TexNum() {
    MainManager& coins = MainManager::Instance();
    // With 500 coins saved and 120 in flight the counter shows 380. If spending leaves 100 saved,
    // the difference would be -20, so the coins land first and the amount in flight is read again
    // below.
    if (Market().MarketCoin < coins.CoinsInFlight()) coins.LandCoins();
    Txt_KoubeiLevel->SetNumber(Market().MarketCoin - coins.CoinsInFlight());
    Txt_CailiaoNum->SetNumber(Market().MarketCaiLiao);
}

// This only appends, so old buttons must go first or they would show twice; YingYe::OnEnable calls
// Delete_Obj_Event before it comes here.
void MainView::Inspect_Event() {
    auto& manager = MainManager::Instance();
    for (const auto& [key, commission] : Market().WeiTuoList) {
        manager.Gener_Btn_Event(EventButtonType::GuildTask, commission, *Event_Cont);
    }
    if (const auto& purchase = Market().DailyShopEvent) {
        manager.Gener_Btn_Event(EventButtonType::DailyPurchase, purchase, *Event_Cont);
    }
}

void MainView::Update_Time_Tex() {
    for (int team = 1; team <= kTeams; ++team) Tex_PaiQian_Tiem[team]->SetActive(false);
    MainManager::Instance().Delete_Obj_Event();
    WorldTimeManager::Instance->Start_Time_Date();
}

void MainView::PulseArrivedTeams() {
    const MarKetInfo& market = Market();
    for (int team = 1; team <= kTeams; ++team) {
        const bool arrived =
            market.Is_Unlock[team] && market.Is_PaiQian_Go_to[team] && market.Is_PaiQqian_Come_Back[team];
        if (arrived) time += kPulseSpeed * Clock::Delta();
        // A phase of 0.6 gives alpha 0.6, and 1.1 is capped at 1. A team that fails one of the
        // three conditions gets alpha 0, which hides its highlight.
        PaiQian_Hight[team]->SetColour(kArrivedColour.WithAlpha(arrived ? std::min(time, 1.f) : 0));
        if (time >= kPulseEnd) time = 0;
    }
}

void MainView::OnClick_Battle() {
    Log::Info("点击Battle");
    // While a story choice is pending, the fight button offers it in place of the monster window.
    // StoryData can be dereferenced because YingYe::ScheduleEvents sets it together with the flag.
    if (YingYe& day = *YingYe::instance; day.bIsStoryDay) {
        day.OfferChoice(*day.StoryData);
    } else {
        MonsterView->SetActive(true);
        PlayClick();
    }
}

void MainView::OnClick_Chanku() {
    OpenWindow(*StashView, "仓库");
}

void MainView::OnClick_Zhaomu() {
    OpenWindow(*YuanGongZhaoMuPanel, "点击招募");
}

void MainView::OnClick_GuanLi() {
    OpenWindow(*StaffManagement, "点击管理");
}

void MainView::OnClick_Jianzu() {
    OpenWindow(*UpgradesView, "点击建筑");
}

void MainView::OnClick_AddCoin() {
    Log::Info("二级菜单");
    PlayClick();
    TimeCall();
    okPanel->Init(AddCoin, TextOf(text::kDailyBonus), EM_OKType::ADforAddCoin);
}

// Refills the bonus videos, once a calendar day.
void MainView::TimeCall() {
    MarKetInfo& market = Market();
    // A zero stamp means no refill yet. The stamp is the start of a day, not the moment of the
    // click: a first click at 22:00 stores 00:00, so one at 23:00 is 82800 seconds on and returns,
    // while one after midnight has passed 86400 and refills.
    if (market.Timestamp != 0 && Game::Current().UnixTime() - market.Timestamp < kSecondsPerDay) return;
    market.Timestamp = TodayStart();
    market.Ads_Number = Constant(constant::kBonusesPerDay);
}

void MainView::AddCoin() {
    const int coins = Constant(constant::kBonusCoins);
    const int materials = Constant(constant::kBonusMaterials);
    // The save receives the bonus amounts themselves, not new totals, and the hint shows the same
    // two numbers.
    Saves().Set_Coin(coins);
    Saves().Set_CaiLiao(materials);
    LoginUI::Instance->ShowHintItem({}, coins, materials);
}
