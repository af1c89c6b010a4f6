#include "business_day/customers/CustomerCtr.h"

#include <algorithm>

#include <glm/common.hpp>

#include "business_day/YingYe.h"
#include "business_day/customers/CustomerLook.h"
#include "business_day/merchant/EventWindow.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/util/Chance.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"

namespace {

constexpr float kWalkingSpeed = 1.2f, kRunningSpeed = 3;
constexpr int kMerchantsInTen = 3;
constexpr size_t kShelvesRemembered = 2;
constexpr float kLungeShare = 0.3f, kLungeSeconds = 0.2f;
constexpr float kSecondUnitDelay = 0.5f, kPaySeconds = 1;
constexpr float kBubbleSeed = 0.1f, kBubbleScale = 2.5f, kBubbleGrowSeconds = 0.2f, kBubbleSeconds = 1.5f;

// The sale bonus is added to the roll, so a negative one sells more.
bool WantsToBuy(const WuPingInfo& goods, float buyRatio) {
    if (!Market().WuPingDic.contains(KeyOf(goods.WuPingID))) {
        Log::Error("排查");
        Log::Error("排查数据为何为空");
    }
    const auto& bonuses = BuffManager::Instance->dicSaleAdd;
    const auto bonus = bonuses.find(Data().ItemEntity.At(goods.WuPingID).EntryType);
    const float roll = static_cast<float>(DataManager::GetRandom(0, 99)) + (bonus == bonuses.end() ? 0 : bonus->second);
    return roll / 100 <= buyRatio / 100;
}

}  // namespace

void CustomerCtr::Bind(Binder& binder) {
    BIND(Trans_Bubble, Txt_Bubble, bubbleY, bubbleAboveBadgeY);
    binder.Field(btn, "event");
    binder.Sibling(look_);
}

void CustomerCtr::Awake() {
    btn->OnClick(this, &CustomerCtr::OnClick);
    badge_ = &btn->GetNode().At("Image");
    btn->GetNode().drawnPart = badge_.Get();
    badgeAt_ = btn->GetNode().LocalPosition();
    badgeSize_ = btn->GetNode().Size();
}

void CustomerCtr::Init(std::vector<Vec2> points, int ratio) {
    v2s = std::move(points);
    GetNode().SetWorldPosition(v2s.at(0));
    walked_.fill(GetNode().LocalPosition());
    em_dir = EM_CustDir::left;
    mMoveSpeed = kWalkingSpeed;
    setRatio(ratio);

    lastBuy.clear();
    isCollided = isBuy = Is_Bubble = false;
    Trans_Bubble->SetActive(false);

    const bool merchant = DataManager::GetRandom(1, 10) > 10 - kMerchantsInTen && ratio != 0;
    btn->SetActive(merchant);
    look_->Dress(merchant);
}

void CustomerCtr::setRatio(int ratio) {
    fBuyRatio = static_cast<float>(ratio) + Market().GouMaiYuWang + BuffManager::Instance->fGouMaiYuWang;
}

void CustomerCtr::LateUpdate() {
    if (v2s.empty()) return SetActive(false);

    Node& node = GetNode();
    const float speed = isBuy ? 0 : mMoveSpeed;
    // Only the axis of travel changes, so that rounding never shifts a customer out of its lane.
    node.SetLocalPosition(node.LocalPosition() + Heading(em_dir) * speed * Clock::Delta() * kPixelsPerUnit);
    if (HasLeft(em_dir, node.WorldPosition(), v2s)) return Leave();

    em_dir = NextDirection(em_dir, node.WorldPosition(), v2s);
    look_->Show(em_dir, speed);
    PlaceBubble();
    ReachBack();
}

// A finger aimed at the bag lands a moment after the eye saw it, and by then the bag has walked on, turned a corner or
// stopped. So the button stretches over the ground that the bag covered in that moment, while its picture stays where
// the bag is drawn. That trail is the button's only where nothing else takes the tap: a bag that walks over a shelf's
// label leaves the shelf its restocking, and only the bag as drawn opens the merchant there.
void CustomerCtr::ReachBack() {
    const Vec2 here = GetNode().LocalPosition();
    walked_[steps_++ % walked_.size()] = here;
    if (!btn->IsShown()) return;
    Vec2 low = here, high = here;
    for (const Vec2 at : walked_) {
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const Vec2 middle = (low + high) / 2.0f - here;
    btn->GetNode().SetSize(badgeSize_ + high - low);
    btn->GetNode().SetLocalPosition(badgeAt_ + middle);
    badge_->SetLocalPosition(-middle);
}

void CustomerCtr::Leave() {
    std::erase(YingYe::instance->customers, this);
    LoadedObject::PushObject(GetNode());
}

void CustomerCtr::OnTriggerEnter(Collider& other) {
    HuoJIaItem* shelf = other.GetNode().Get<HuoJIaItem>();
    if (!shelf || isCollided || shelf->GetState() != ShangJiaItemState::ShangJiaZhong) return;
    if (std::ranges::count(lastBuy, shelf, &Handle<HuoJIaItem>::Get) > 0) return;

    lastBuy.emplace_back(shelf);
    if (lastBuy.size() > kShelvesRemembered) lastBuy.erase(lastBuy.begin());

    // Only paying clears this, so whoever declines once has finished shopping.
    isCollided = true;
    isBuy = WantsToBuy(*shelf->WuPingInfoDate, fBuyRatio);
    if (isBuy) Buy(*shelf);
    MaybeRemark(false);
}

void CustomerCtr::Buy(HuoJIaItem& shelf) {
    Node& node = GetNode();
    const float gap = shelf.GetNode().CanvasPosition().x - node.CanvasPosition().x;
    Tween::MoveX(node, node.LocalPosition().x + gap * kLungeShare, kLungeSeconds).Yoyo(2);
    MusicHelper::GetInstance().PlayEffect("获得金币");

    if (const float chance = BuffManager::Instance->fDoubleBuyPer; chance > 0 && RollPercent(chance)) {
        After(kSecondUnitDelay, [again = Handle(&shelf)] {
            if (again->Count() > 0) again->SubWupinNum(1);
        });
    }
    shelf.SubWupinNum(1);
    MaybeRemark(true);
    After(kPaySeconds, [this] { isBuy = isCollided = false; });
}

void CustomerCtr::MaybeRemark(bool pleased) {
    if (Data().Get_Bulllbe_Chance() && !Is_Bubble) Say(Data().Get_Bullbe_Text(pleased));
}

void CustomerCtr::Say(const std::string& line) {
    Txt_Bubble->SetText(line);
    Trans_Bubble->SetActive(true);
    PlaceBubble();
    Trans_Bubble->KillTweens();
    Trans_Bubble->SetScale(kBubbleSeed);
    Tween::Scale(*Trans_Bubble, kBubbleScale, kBubbleGrowSeconds).OnComplete([this] { Is_Bubble = true; });

    bubbleTimer_.Stop();
    bubbleTimer_ = After(kBubbleSeconds, [this] { Trans_Bubble->SetActive(false); });
}

// The side aisles run close to the edges of the screen.
void CustomerCtr::PlaceBubble() {
    if (!Trans_Bubble->IsShown()) return;
    const float limit = (kCanvasSize.x - Trans_Bubble->Size().x * kBubbleScale) / 2;
    const float x = GetNode().CanvasPosition().x;
    Trans_Bubble->SetLocalPosition({std::clamp(x, -limit, limit) - x, btn->IsShown() ? bubbleAboveBadgeY : bubbleY});
}

void CustomerCtr::Run() {
    mMoveSpeed = kRunningSpeed;
    fBuyRatio = 0;
    Say("怪物来了，快跑！");
}

void CustomerCtr::OnClick() {
    PlayClick();
    btn->SetActive(false);
    GameUI::instance->mEventWindow->Show();
}
