#include "business_day/customers/CustomerLook.h"

#include <array>

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Motion.h"

namespace {

// A picture holds three poses from the front (standing, and a step with each foot), then the same from behind.
constexpr int kPoses = 3;
constexpr std::array kWalkCycle{1, 0, 2, 0};

// The pictures are worn in turn, so that twins never walk side by side.
struct Turns {
    int shopper = 0, merchant = 0;
};

}  // namespace

void CustomerLook::Bind(Binder& binder) {
    BIND(Figure, Gait, shoppers, merchants, stride);
}

void CustomerLook::Dress(bool asMerchant) {
    Turns& turns = Game::Current().Own<Turns>();
    int& number = asMerchant ? turns.merchant : turns.shopper;
    number = number % (asMerchant ? merchants : shoppers) + 1;
    Figure->SetPicture(Format("Art/Day/People/{0}{1}", asMerchant ? "Merchant" : "Shopper", number));
    Show(EM_CustDir::left, 0);
}

void CustomerLook::Show(EM_CustDir direction, float speed) {
    walked_ = speed > 0 ? walked_ + speed * Clock::Delta() : 0;
    const int pose = speed > 0 ? kWalkCycle[static_cast<size_t>(2 * walked_ / stride) % kWalkCycle.size()] : 0;
    Figure->SetFrame(direction == EM_CustDir::up ? kPoses + pose : pose);
    Figure->GetNode().SetScale({direction == EM_CustDir::left ? -1 : 1, 1});
    Gait->playing = speed > 0;
}
