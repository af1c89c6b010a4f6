#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "night_defence/projectiles/Shot.h"

class MonsterCtr;

namespace Arrow {
inline constexpr std::string_view kPlain = "Effect/efx_01";
inline constexpr std::string_view kFire = "Effect/efx_02";  // the shop's arrow too, which does not burn
inline constexpr std::string_view kScatter = "Effect/efx_03";
inline constexpr std::string_view kPiercing = "Effect/efx_04";
}  // namespace Arrow

// An arrow, and the base of the other projectiles. It flies straight until it hits or leaves the screen.
class BulletCtr : public Component {
public:
    // Takes the template from the pool and sends it on its way.
    static Node& Launch(std::string_view path, const Shot& shot);
    void SetMove(const Shot& shot);

    void Bind(Binder& binder) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    // `contact` is the nearest point of its body.
    virtual void OnHit(MonsterCtr& monster, Vec2 contact);
    void PushObj();

    Shot shot_;

private:
    Vec2 velocity_{};       // pixels a second
    std::string hitEffect;  // a template
};
