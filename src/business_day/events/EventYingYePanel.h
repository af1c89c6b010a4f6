#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Text;
struct WeiTuo;

// The receipt of a guild task or of the daily purchase, where its goods are handed in line by line.
class EventYingYePanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

    // Call it after showing the window.
    void Init(std::shared_ptr<WeiTuo> data);

private:
    void Refresh();
    void ShowGoodsLine(size_t index);
    void ShowAward(size_t index);
    void SendItem(size_t index);
    void Close();
    void EndCommission();
    bool IsDailyPurchase() const;

    Handle<Button> close, btnOK, btnNo;
    Handle<Text> txtItemName, txtDesc, txtTitleName;
    std::vector<Handle<Node>> lstAwardItems, lstSendItems;
    std::shared_ptr<WeiTuo> ThisWeiTuo;
};
