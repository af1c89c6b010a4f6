#pragma once

#include <string_view>

#include "core/dialogs/Toasts.h"
#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class ItemHintPanel;

// The title screen. It stays reachable while hidden, for the windows that it shares with the game.
class LoginUI : public Component {
public:
    static inline Handle<LoginUI> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void ShowPop(std::string_view PopText) { ShowToast(PopText); }
    // Opens the reward list.
    void ShowHintItem(const StackList& lstWupin, int nGold, int nCailiao);
    // From the account server: 1 makes the account ad-free.
    void SetFree_Ads(int value);

    bool Is_Free_Ads = false;
    bool isLoggedIn = false;  // the scene was loaded again for an online save, and goes straight on

    Handle<Node> mSettingUI, mAchievement, mStatsView, mThankView, MDescWinds;
    Handle<Node> mActivateView, antiaddictionView, activityShow, LOGINMASK;

private:
    void OnClickBtnLogin();
    static void LoginAfter();
    void OnClickBtnRank();

    Handle<Button> BtnLogin, BtnSetting, BtnArchievements, BtnRank, Btn_16, Btn_Stats, Btn_Thank;
    Handle<ItemHintPanel> itemHintPanel;
};
