#pragma once

#include "engine/scene/Component.h"

class Text;

// A pooled coin that carries one sale's income to the coin counter.
class GoldIten : public Component {
public:
    void Bind(Binder& binder) override;

    void FlyTo(const Node& counter);
    // Credits the income and goes back to the pool.
    void Land();

    int Gold_Number = 0;

private:
    Handle<Text> Txt_Income;
    float Time = 1;  // of the flight
};
