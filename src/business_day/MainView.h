#pragma once

#include <array>

#include "engine/scene/Component.h"

class Button;
class Image;
class OKPanel;
class Text;

// The day screen: the counters, the shop floor, the three teams, the way to every window and the nightfall countdown.
class MainView : public Component {
public:
    static inline Handle<MainView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnQuit() override;
    void OnFocusLost() override { OnQuit(); }

    void Open_Night();
    void Open_Main();
    void OpenListingView();
    void UpDate_TexNum();
    // Adds a button for every open commission and for the daily purchase.
    void Inspect_Event();
    // After a run reset: clears what the old run left on the screen and starts the world clock.
    void Update_Time_Tex();

    void OnClick_AddCoin();
    void OnClick_Battle();
    void OnClick_Chanku();
    void OnClick_Zhaomu();
    void OnClick_GuanLi();
    void OnClick_Jianzu();

    // Nightfall
    void Star_Battle_IE();
    // The early fight: night falls now.
    void Close_Battle_IE();
    void Star_Battle_Text_Antion();
    // Ends the countdown, stops the world clock, sounds the warning and sends the customers running.
    void BeginNightfall();

    // Teams
    void Estimate_PaiQian();
    void Inspect_Time_Countdown();
    void Estimate_PaiQian_Go_to();
    void Star_PaiQian01(int type);
    void OnClick_PaiQian01() { OnClick_PaiQian(1); }
    void OnClick_PaiQian02() { OnClick_PaiQian(2); }
    void OnClick_PaiQian03() { OnClick_PaiQian(3); }

    Handle<Button> Btn_AddCoin, Btn_Battle, Btn_Chanku, Btn_Zhaomu, Btn_GuanLi, Btn_JianZu;
    Handle<Button> Btn_PaiQian01, Btn_PaiQian02, Btn_PaiQian03;
    Handle<Node> ItemPanel, Event_Cont;  // the shelves, and the row of event buttons
    Handle<Node> imgCoin, CoinLayer;     // where coins fly to, and what they fly in
    Handle<Node> ListingView, StashView, MonsterView, UpgradesView, YuanGongZhaoMuPanel, StaffManagement;
    Handle<Node> _DispatchView, _RegressionView, warningPanel, Night;

private:
    // Teams are numbered from 1.
    template <class T>
    using ByTeam = std::array<Handle<T>, 4>;

    void BindTeams(Binder& binder);
    void PulseArrivedTeams();
    void OnClick_PaiQian(int team);
    void ShowTeamLabel(int team);
    Routine PaiQian01_Go(int type);
    Routine CountDownToNightfall();
    void ShowDaylight();
    static void TimeCall();
    static void AddCoin();

    Handle<Text> mTxtDay, Txt_KoubeiLevel, Txt_CailiaoNum, Txt_District, Txt_Battle_Time;
    Handle<Node> Txt_Nightfall, Dusk;
    Handle<OKPanel> okPanel;
    ByTeam<Text> Txt_PaiQian_Text, Tex_PaiQian_Tiem;
    ByTeam<Image> PaiQian_Hight;
    int PaiQian02_Level = 10, PaiQian03_Level = 15;
    RoutineHandle Iebator_Battle;
    float time = 0;  // phase of the teams' highlight
};
