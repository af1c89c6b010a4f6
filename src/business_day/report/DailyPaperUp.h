#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class YuanGongZhaoMuPanel;

// After a night the report books the tally and pays; reopened from its button, it only displays.
enum class ReportType { Booking, Display };

// Books the day's prestige tally and pays the coins that all prestige earns. The way out of a night calls it before the
// morning is saved, so that the save holds them; the report opened after the fade only shows them.
void BookTheNight();

// The daily survivor report.
class DailyPaperUp : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

    void Open(ReportType type);
    void On_Click_OK();
    void Share();

private:
    void Book();
    void ShowStanding(float prestigePerPlace);
    void ShowNews();

    Handle<Text> Txt_Weather, Txt_Survivor, Txt_Locality;
    Handle<Text> Txt_Day, Txt_Presitige, Txt_Ranking, Txt_Gold_Number;
    Handle<Node> CoinRow;
    Handle<Button> Btn_OK, close, btnShare;
    Handle<YuanGongZhaoMuPanel> zhaomuPanel;
    ReportType Type = ReportType::Display;
};
