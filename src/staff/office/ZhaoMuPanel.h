#pragma once

#include <vector>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;

// One kind of posting in the office: paid for today, interviewed tomorrow. Page k keeps the notice of recruit type k
// + 1.
class ZhaoMuPanel : public Component {
public:
    // These two work on the records of every page, because a posting goes on whether or not the office was opened.
    static void MarKetDayChange();
    static void TakeDownSpentPostings();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { UpdateFabuTypeInfo(); }

private:
    RecruitType Type() const;
    ZhaoPingInfo& Posting() const;
    void UpdateFabuTypeInfo();
    void UpdateFaBuXiaoHao(int price);
    void ShowCandidates();
    void OnZhaoMuValueChange(bool value, int index);
    void OnClickFaBu();
    void OnClickShuaXin();
    void OnClickCancel();
    void OnClickZhaoMu();

    Handle<Text> TxtInfo, TxtTanSuoValue, TxtZhiYeValue, TxtPrice;
    Handle<Button> BtnShuaXin, BtnFaBu, BtnRewardFaBu, BtnCancelZhaoMu, BtnZhaoMu;
    Handle<Node> NoFaBu, FaBuing, Mianshiing, Values, TxtNoBody, TxtFabuDes, Poster;
    std::vector<Handle<Toggle>> YuanGongTeXingList, ZhaoMuList;
    std::vector<Handle<Text>> TxtXieDaiInfoList;
    int CurrentSelectYuanGongIndex = 0;
    int FabuPrice = 1000;  // of a posting, and again of each hire
};
