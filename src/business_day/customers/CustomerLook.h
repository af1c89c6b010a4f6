#pragma once

#include "business_day/customers/CustomerPath.h"
#include "engine/scene/Component.h"

class Image;
class Motion;

// How a customer looks: who it is, which way it faces, and its stride. No rule depends on any of it.
class CustomerLook : public Component {
public:
    void Bind(Binder& binder) override;

    void Dress(bool asMerchant);
    // A speed of 0 stands still.
    void Show(EM_CustDir direction, float speed);

private:
    Handle<Image> Figure;
    Handle<Motion> Gait;
    int shoppers = 1, merchants = 1;  // how many pictures there are of each
    float stride = 0.25f;             // world units a step
    float walked_ = 0;
};
