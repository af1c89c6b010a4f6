#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/scene/Component.h"

class Button;
class Text;
struct BuildingUpgradesData;

// A building's level beside the next one, its price and the button that pays it. Each building adds its own figures.
class UpgradeCard : public Component {
public:
    void UpdateMarketUpgradesInfo();
    void OnClickShengJi();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { UpdateMarketUpgradesInfo(); }

protected:
    using Row = BuildingUpgradesData;

    UpgradeCard(int buildingId, int maxLevel) : buildingId_(buildingId), Maxlevel(maxLevel) {}

    // The level in the save.
    virtual int& Level() const = 0;
    // At the maximum `next` is `now` again.
    virtual void ShowFigures(const Row& now, const Row& next) = 0;
    virtual void OnUpgraded() {}
    virtual void OnRefused() {}

    bool AtMaximum() const { return Level() >= Maxlevel; }
    const Row& CurrentRow() const;
    // Writes a figure of the next level, or that there is none.
    void ShowNext(Text& label, std::string_view figure) const;
    // The same for a pattern of the next figure, {0}, and its gain, {1}.
    template <class Number>
    void ShowGain(Text& label, std::string_view pattern, Number now, Number next) const {
        ShowNext(label, Format(pattern, next, next - now));
    }

private:
    int buildingId_;
    int Maxlevel;
    Handle<Node> CoinXiaoHao, CaiLiaoXiaoHao;
    Handle<Text> TxtCoinXiaoHao, TxtCaiLiaoXiaoHao;
    Handle<Button> BtnShengJi;
};
