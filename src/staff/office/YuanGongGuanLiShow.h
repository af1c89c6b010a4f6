#pragma once

#include <memory>
#include <vector>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class YuanGongUpShiftPanel;

// The office's staff tab. Its levels raise collection alone, up to 20 in any career, and promotion is free.
class YuanGongGuanLiShow : public Component {
public:
    static inline Handle<YuanGongGuanLiShow> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { UpdateYuanGongToggleList(); }

    // Starts the member shown on level 1 of that career.
    void Promote(const StaffCareerData& career);

private:
    void UpdateYuanGongToggleList();
    void UpdateYuanGongInfo(int Index);
    void ShowTraits();
    void ShowNextLevel(const StaffCareerData& career);
    void OnClickShengJi();
    void OnClickJieGu();
    void Dismiss();

    Handle<Text> TxtName, txtLv, TxtZhiYe, ShengJiStat, TxtYuanGongNumber, TxtTanSuoValue;
    Handle<Text> TxtCoinXiaoHao, TxtCaiLiaoXiaoHao;
    std::vector<Handle<Text>> txtXieDai, TxtUpInfo;
    Handle<Image> Portrait;
    Handle<Button> BtnJieGu, BtnShengJi;
    Handle<Node> NoYuanGong, DetailPanel, Content, NextLevel, CaiLiaoXiaoHao;
    Handle<YuanGongUpShiftPanel> yuangongUpShiftPanel;
    int CurrentShowIndex = 0;
    std::shared_ptr<YuanGongInfo> ShowYuanGongInfo;
};
