#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class MonsterCtr;
class ScrollView;
class Text;
struct MonsterData;

// The screen of the night battle, and the owner of its running state. Showing it starts the night.
class NightPanelUI : public Component {
public:
    static inline Handle<NightPanelUI> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // The field
    void Start_Second();
    void Start_Third();
    MonsterCtr& NewMonster(const MonsterData& data);
    // A copy, so the loop over it may kill them.
    std::vector<ShownHandle<MonsterCtr>> LiveMonsters() const { return mMonsterList; }
    void CountKill(const MonsterCtr& monster);
    void UpDateKillNum();
    // A pooled projectile or effect at a world position.
    Node& ShowEffect(std::string_view path, Vec2 position);
    // Returns every monster, projectile, effect and morale pickup to the pool.
    void ClearField();

    // The grid
    static int DefenderLimit();
    // Whether one more place from a level-up or a buff would be a square that can be used.
    static bool LimitCanGrow();
    void UpdateTaMaxNum();
    void Highlight_Image();
    void ClearHighlight();
    void CloseHealSelection();

    // Morale
    void DropMorale(int amount, Vec2 position);
    void MoraleFly();
    void HideMorale();
    void Add_Fill(int Number);
    void Clear_Fill();

    // The end of the night
    // The shop has fallen: no wave, victory or level-up may follow.
    void StopBattle();
    void Open_BattleWin();
    void Open_BattleRevive();
    void Open_Battle_Lose();
    void OnClick_Sure();

    // Count half a minute down on the heal or the blast button, and then enable it.
    void StartCountDownSkill1();
    void StartCountDownSkill2();

    std::vector<ShownHandle<MonsterCtr>> mMonsterList;  // in spawn order
    int Defeat_Num = 0;                                 // kill points
    int Add_Attack_Number = 0;
    float Add_Speed_Number = 0;  // percent
    int Fill_Max_Number = 0;     // morale not yet spent on a level
    int FillLevelNum = 0;        // morale that the next level needs
    bool bIsSelecting = false;   // the heal skill waits for its target
    int ItemDrop_Num = 0;

    Handle<Node> PrefabsPool, JianZhaoGroup, Content, MoraleContent, MoraleFlyPos, SelectObj;
    Handle<Text> TeX_MaxNum;
    Handle<Button> Btn_Resume;

private:
    static int Squares();
    void Start_Fistr();
    Routine Regenerate(float interval);

    void BindSkillButtons();
    // Plays the click, and shows the refusal when the points do not suffice.
    bool PayKillPoints(int cost, std::string_view refusal);
    bool PayForSkill();
    void On_RecoverClick();
    void On_AOEClick();
    void On_SlowAllClick();
    void On_StopAllClick();
    void On_ResumeClick();
    void On_ResumeAllClick();
    Routine Freeze();
    Routine CoolDown(Handle<Button> skill, Handle<Text> label);

    void BindUpgradeButtons();
    void Up_Skill();
    bool PayForUpgrade(int cost);
    void OnClick_Add_Attack();
    void OnClick_Add_Speed();
    void OnClick_Add_Health();
    void ShowAttackUpgrade();
    void ShowSpeedUpgrade();
    void ShowHealthUpgrade();

    int Attack_Level = 1, Speed_Level = 1, Health_Level = 1;
    float Fill_Number = 0;  // what the bar shows
    RoutineHandle freeze_;

    Handle<Node> Monsters, MainView, BattleWin, BattleLose, BattleRevive, BuffChoicePanel;
    std::vector<Handle<Image>> CurrentList;  // the slots' highlights
    Handle<Image> Fill;
    Handle<ScrollView> Roster;
    Handle<Text> txtKillNum, Txt_Recover_Time, Txt_Stimulate_Time;
    Handle<Button> Btn_Recover, Btn_AOE, Btn_SlowAll, Btn_StopAll, Btn_ResumeAll;
    Handle<Button> Btn_Add_Attack, Btn_Add_Speed, Btn_Add_Health;
    Handle<Text> Txt_Attack_Number, Txt_Attack_Const, Txt_Temp_Num;
    Handle<Text> Txt_Speed_Number, Txt_Speed_Const, Txt_Speed_Num;
    Handle<Text> Txt_Health_Number, Txt_Health_Const;
};
