#pragma once

#include <memory>
#include <string_view>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;
struct StaffGroups;

// The pre-battle screen. By day it offers goods for fighting early; from nightfall on it is the night's briefing.
class MonsterView : public Component {
public:
    static inline Handle<MonsterView> Instance;

    // Back to the defence start buff, with all three on offer again.
    void Init();
    void OpenDetailsTip(std::shared_ptr<YuanGongInfo> info);
    // Lists the whole staff, after one of them was healed.
    void ShowEveryone();
    void StartGame();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Update_Tex();
    void OnClick_CloseView();

    // MonsterView.EarlyFight.cpp
    void BindEarlyFight(Binder& binder);
    void ShowEarlyFight();
    void OnClicl_Btn_Go();
    void BringNightForward();

    // MonsterView.Briefing.cpp
    void BindBriefing(Binder& binder);
    void WireBriefing();
    void ShowBriefing();
    void ShowTab();
    void ListStaff(const StaffList& members);
    void UpDate_Text(const StaffGroups& staff);
    void OnClicl_Heal_All();
    void ChooseStartBuff(int buff, std::string_view logLine);
    void Add_All_Buff();
    void RefreshBtnState();

    Handle<Text> Tex_Content, Tex_NormalNum, Tex_EliteNum, Tex_LeaderNum, Tex_Contaminate, Tex_Mania;
    Handle<Text> Txt_Intensify_Title, Txt_DayBuff;
    Handle<Button> Btn_Bg;

    Handle<Node> Obj_BringForward, BringForward_Content;
    Handle<Text> Tex_CountDown, Coid_Num;
    Handle<Button> Btn_Go;

    Handle<Node> Obj_Characters, Characters_Content, Obj_Ready, Obj_Infirmary, Img_Ads_Select, DetailsTip;
    Handle<Button> Btn_Start, Btn_WatchAD, Btn_Buff_Defense, Btn_Buff_Attack, Btn_Buff_Recover, Btn_Heal_All;
    Handle<Toggle> Tog_Fight, Tog_Health, Tog_Wounde;
    Handle<Text> Txt_Fight, Txt_Health, Txt_Wounde;
    bool bIsAll = false;
};
