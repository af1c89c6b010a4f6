#pragma once

#include "engine/scene/Component.h"

class Text;

// A pooled coin that shows one sale's income on its way to the coin counter. The income was credited at the sale.
class GoldIten : public Component {
public:
    void Bind(Binder& binder) override;

    void FlyTo(const Node& counter);
    // Lets the counter show the income and goes back to the pool.
    void Land();

    int Gold_Number = 0;

private:
    Handle<Text> Txt_Income;
    float Time = 1;  // of the flight
};
