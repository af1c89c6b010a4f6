#pragma once

#include "engine/scene/Component.h"

class Text;
struct DispatchData;

// A map's story and figures: the <MapSheet> piece of theme/Office.xml.
class MapSheet : public Component {
public:
    void Bind(Binder& binder) override;

    // Null says that no map is chosen.
    void RefreshPanelFromMapInfo(const DispatchData* data);
    void ShowYield(int days, int items, int kinds);

private:
    Handle<Text> TxtShouJiType, TxtJieShi, TxtLuCheng, TxtZongShu, TxtZhongLei, txtLuCheng, txtTanSuo, txtFangHu;
    Handle<Node> Chosen, Unchosen;
};
