#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct WeiTuo;

enum class EventButtonType { GuildTask = 1, DailyPurchase = 5, DailyReport = 9, RankList = 10 };

// A button of the day screen's event row.
class BtnEvent : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // For a guild task or the daily purchase; the other two kinds stand in the layout.
    void Init(EventButtonType type, std::shared_ptr<WeiTuo> weituo);
    void OnClick_Up();
    // The rank list has answered: its button may be pressed again.
    void StopAllCor();

    EventButtonType mType = EventButtonType::GuildTask;
    Handle<Button> Btn_Click;

private:
    void AskForRankList();

    Handle<Image> Icon;
    Handle<Text> Txt_Cont, Txt_Time;
    Handle<Node> DaysLeft;
    std::shared_ptr<WeiTuo> _weituo;
};
