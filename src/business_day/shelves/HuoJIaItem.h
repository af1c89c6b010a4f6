#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Particles;
class Text;
struct WuPingInfo;

// Locked, empty, on sale, sold out.
enum class ShangJiaItemState { WeiJieSuo, KongXian, ShangJiaZhong, ShouQing };

// One shelf of the shop floor. While it holds goods, its record is the very one in the save.
class HuoJIaItem : public Component {
public:
    static constexpr int kCapacity = 100;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { IiniData(); }
    void OnDisable() override;
    void Update() override;

    // Tests the lock against the supermarket's level.
    void IiniData();
    void OnClick_Shangjia();
    // Puts goods on the shelf, and the shelf into the save.
    void SetWuPinginfo(int ID, int Number, int Grade, int Price);
    // Takes up a record that the save already holds; null empties the shelf.
    void Set_Init_Wupinginfo(std::shared_ptr<WuPingInfo> saved);
    // Sells `num` units.
    void SubWupinNum(int num);

    ShangJiaItemState GetState() const { return ThisState; }
    bool GetIs_Unlock() const { return ThisState != ShangJiaItemState::WeiJieSuo; }
    int Count() const;

    int Unlock_Level = 1;
    std::string Index_ID;                        // its key in the save
    std::shared_ptr<WuPingInfo> WuPingInfoDate;  // null until it is first stocked

private:
    // Shows what is left, or that it has sold out.
    void Up_Date();
    void SetState(ShangJiaItemState state);
    void ShowGoods(int units);

    Handle<Text> Txt_Name, Txt_Number, LockCaption;
    Handle<Button> Btn_Shanjia;
    Handle<Image> Img_Breath;
    Handle<Collider> collider2D;
    Handle<Particles> TipCoin;
    Handle<Node> CountTag, DustSheet, RestockSign;
    Handle<Node> Label, Sign;          // drawn over the crowd, and taps there are the shelf's
    std::vector<Handle<Image>> Goods;  // the last one is sold first
    ShangJiaItemState ThisState = ShangJiaItemState::WeiJieSuo;
    float time = 0;  // phase of the pulse
};

// What one unit earns, with all bonuses added up in percent.
int UnitPrice(int listPrice, float bonusPercent);
// What `units` of an item earn with the price bonuses in force.
int SaleIncome(int itemId, int units);
