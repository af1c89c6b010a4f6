#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "staff/day_expeditions/DayExpeditions.h"

class Button;
class MapSheet;
class PaiQianDiTuItem;
class PaiQianShow;
class TeamSheet;

// Where one team's day-based expedition is planned: its members, its cheer and its map.
class PaiQianPanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    void Init(int TanSuoType, PaiQianShow& paiqianShow);
    void UpdatePaiQianYuanGongList();
    // Offers the maps that the team reaches. A chosen map that it no longer reaches is dropped.
    void RefreshPaiqianMap();
    // In days.
    int WanChengTime() const;

private:
    const StaffList& Team() const { return PlanOf(mTanSuoType).PaiQianYuanGongList; }
    TeamPowers Powers() const { return PowersOf(OnRoster(Team())); }
    float JiLiShiQi() const { return bIsJiLi ? kCheerFactor : 1; }
    void SetCheered(bool cheered);
    void OnShouJiTypeValueChange(const DispatchData* map);
    void BtnSelectClick();

    std::vector<Handle<PaiQianDiTuItem>> TogShouJiTypeList;
    Handle<TeamSheet> TeamFigures;
    Handle<MapSheet> MapFigures;
    Handle<Button> BtnJiLi, BtnSelect;
    Handle<Node> TxtJiLiShiQi;
    Handle<PaiQianShow> page_;
    const DispatchData* CurrentDispath = nullptr;
    int mTanSuoType = 0;
    bool bIsJiLi = false;
};
