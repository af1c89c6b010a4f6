#pragma once

#include <memory>

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class StaffDetails;
class Text;

// The result page: the candidates who answered a notice, hired one at a time.
class ZhaoMuJieGuo : public Component {
public:
    // The candidates who are waiting. The save keeps them under the normal notice, whichever one they answered.
    static StaffList& lstShow();

    // Draws new candidates in place of those, and shows the page.
    void Init(RecruitType nZhaoMuType);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
    void RefreshTxt();
    void ZhaoMu();
    void ZhaoMuFromAD();

    std::shared_ptr<YuanGongInfo> CurrentSelect;
    RecruitType nType{};  // unknown after a relaunch

    Handle<Text> txtZhaomuTypeName, txtZhaomuDetail, txtCount, txtPrice;
    Handle<Node> togList, Price, zhaomuDetailPanel;
    Handle<StaffDetails> Details;
    Handle<Button> btnRefresh, btnZhaoMu, btnCancel;
};
