#pragma once

#include <string_view>

#include "core/dialogs/Toasts.h"
#include "engine/scene/Component.h"

class Button;
class CommonUI;
class EventWindow;
class MainView;
class NightPanelUI;
class OKPanel;
class TanSuoBack;
enum class ChaoShiType;

// The in-game root: the day and night screens, and the dialogs they share.
class GameUI : public Component {
public:
    // Set when the scene loads, so it is there before the root first shows.
    static inline Handle<GameUI> instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Inspect_Time_YuanGon_Countdown(); }

    static void ShowPop(std::string_view PopText) { ShowToast(PopText); }
    void ShowConmmonUIInfo(std::string_view Title, std::string_view Content, bool IsReward = false);

    // Counts the recovery of a member who has just been knocked out, by recruit id.
    void Star_YuanGon_Recover(int ID);
    // Routines are not saved, so the injuries of a loaded game need new ones.
    void Inspect_Time_YuanGon_Countdown();

    // The phase button: a second way through the day, shown from the debug panel.
    void MarKetValueChange();
    void ResetPhase();
    // Such a night ends on mGameGoOn or mGameOver.
    static bool PhaseButtonRunsNight();
    static void GameReSet();

    Handle<MainView> mDayPanelUI;
    Handle<NightPanelUI> mNightPanelUI;
    Handle<EventWindow> mEventWindow;
    Handle<CommonUI> mCommonUI;
    Handle<OKPanel> okPanel;
    Handle<Node> mSettingUI;
    Handle<Node> Battle_Loding;
    Handle<Node> mGameGoOn, mGameOver;

private:
    static Routine YuanGon_Recover(int ID);

    void FollowDayChanges();
    void UpdateChaoShiType();
    void EnterPhase(ChaoShiType phase);
    void OpenShop();
    void CloseShop();
    void OpenNight();
    void Demolish();

    Handle<Button> btnSetting, BtnYingYeStat;
    Handle<TanSuoBack> mTansuoBack;
};
