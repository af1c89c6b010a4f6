#pragma once

#include <array>
#include <string>
#include <vector>

#include "business_day/customers/CustomerPath.h"
#include "engine/scene/Component.h"

class Button;
class CustomerLook;
class HuoJIaItem;
class Text;

// A pooled visitor who walks the shop's path, and buys from the shelves along it until one of them fails to tempt.
class CustomerCtr : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Starts a visit at the first of `points`. `ratio` is the wish to buy, in percent; 0 makes a passer-by.
    void Init(std::vector<Vec2> points, int ratio);
    // Nightfall.
    void Run();
    // The merchant button.
    void OnClick();

    EM_CustDir em_dir = EM_CustDir::left;
    float mMoveSpeed = 0;  // world units a second
    float fBuyRatio = 0;
    bool isBuy = false;  // standing still to pay

private:
    void setRatio(int ratio);
    void Leave();
    void Buy(HuoJIaItem& shelf);
    void MaybeRemark(bool pleased);
    void Say(const std::string& line);
    void PlaceBubble();
    void ReachBack();

    Handle<CustomerLook> look_;
    Handle<Button> btn;
    Handle<Node> badge_;
    Vec2 badgeAt_{}, badgeSize_{};  // the button where it is drawn
    // Where it stood at each of the last steps: about how long a press lands after the eye saw the bag.
    std::array<Vec2, 20> walked_{};
    size_t steps_ = 0;
    Handle<Node> Trans_Bubble;
    Handle<Text> Txt_Bubble;
    float bubbleY = 0, bubbleAboveBadgeY = 0;
    std::vector<Vec2> v2s;
    std::vector<Handle<HuoJIaItem>> lastBuy;  // the shelves considered last, oldest first
    RoutineHandle bubbleTimer_;
    bool isCollided = false;  // considers no shelf
    bool Is_Bubble = false;   // has had its say
};
