#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

struct Picture;

// A burst at each showing, or a steady stream. A particle's place follows from its number and age alone, so nothing is
// simulated and nothing is spent while the game is not drawn.
class Particles : public Component {
public:
    void Restart();

    void Bind(Binder& binder) override;
    void OnEnable() override { Restart(); }
    void Draw(DrawList& list, const Look& look) const override;

private:
    void DrawOne(DrawList& list, const Look& look, std::uint64_t number, float age) const;

    std::shared_ptr<const Picture> picture_;
    int count = 12;
    float life = 0.6f;
    bool stream = false, additive = false, realTime = false;
    Vec2 speed{100, 300}, angle{0, 360};  // lowest and highest
    Vec2 area{}, gravity{};
    Vec2 sizes{24, 4};  // at birth and at death
    float turn = 0;     // most degrees a second
    Colour color, endColor{1, 1, 1, 0};
    std::int64_t startedAt_ = 0;
    std::uint64_t seed_ = 0;
};
